#pragma once

#include "common/record/Record.h"
#include "common/math/Decimal.h"
#include "common/time/DateTime.h"
#include "efs1/register/dto/person/szpGos/SalaryInformationDto.h"
#include "efs1/register/dto/person/szpGos/SoUzDto.h"
#include "efs1/register/dto/person/szpGos/SpecHoursDto.h"

namespace efs1::register_::dto::person::szpGos {

// One employment-and-pay entry ("УЗиЗП").
#define MIRT_UZ_IZP_DTO_FIELDS(F) \
    F(std::optional<std::int64_t>, id)                                          \
    F(std::optional<common::time::LocalDate>, periodStart)                      \
    F(std::optional<common::time::LocalDate>, periodEnd)                        \
    F(std::optional<std::string>, structuralDepartmentName)                     \
    F(std::optional<std::string>, structuralDepartmentOidNumber)                \
    F(std::optional<std::string>, structuralDepartmentPositionCode)             \
    F(std::optional<std::string>, structuralDepartmentKkpCode)                  \
    F(std::optional<bool>, isAbsenceTitles)                                     \
    F(std::optional<std::string>, academicDegree)                               \
    F(std::optional<std::string>, academicTitle)                                \
    F(std::optional<std::string>, honoraryTitle)                                \
    F(std::optional<std::vector<SoUzDto>>, soUzList)                            \
    F(std::optional<std::int32_t>, contractType)                                \
    F(std::optional<std::int32_t>, contractTerm)                                \
    F(std::optional<std::string>, qualificationCode)                            \
    F(std::optional<std::int32_t>, qualificationLevel)                          \
    F(std::optional<std::string>, qualificationHarmfulness)                     \
    F(std::optional<std::int32_t>, qualificationCertification)                  \
    F(std::optional<common::math::Decimal>, qualificationStaffUnits)            \
    F(std::optional<std::int32_t>, qualificationPaymentSystem)                  \
    F(std::optional<common::math::Decimal>, workingHoursNorm)                   \
    F(std::optional<common::math::Decimal>, fixedPartSize)                      \
    F(std::optional<common::math::Decimal>, actualHoursWorked)                  \
    F(std::optional<std::vector<SpecHoursDto>>, specHoursList)                  \
    F(std::optional<std::vector<SalaryInformationDto>>, salaryInformationList)  \
    F(std::optional<common::math::Decimal>, payoutAmountSum)                    \
    F(std::optional<bool>, rabNeVklRaschChisl)                                 

struct UzIZpDto {
    MIRT_UZ_IZP_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(UzIZpDto)
};

}  // namespace efs1::register_::dto::person::szpGos
