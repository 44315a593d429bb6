/*
 * Gathers one employment-and-pay entry: its period, department, contract, qualification, hours and
 * pay. The child lists soUzList, specHoursList and salaryInformationList are owned by value, so
 * copying an entry copies them too. SzpGosDto in turn owns these entries in uzIZpList.
 */
#pragma once

#include "values/Record.h"
#include "values/Decimal.h"
#include "values/DateTime.h"
#include "report/records/SalaryInformationDto.h"
#include "report/records/SoUzDto.h"
#include "report/records/SpecHoursDto.h"

namespace mirt::report::records {

// One employment-and-pay entry ("УЗиЗП").
#define MIRT_UZ_IZP_DTO_FIELDS(F)                                              \
    F(std::optional<std::int64_t>, id)                                         \
    F(std::optional<mirt::values::LocalDate>, periodStart)                     \
    F(std::optional<mirt::values::LocalDate>, periodEnd)                       \
    F(std::optional<std::string>, structuralDepartmentName)                    \
    F(std::optional<std::string>, structuralDepartmentOidNumber)               \
    F(std::optional<std::string>, structuralDepartmentPositionCode)            \
    F(std::optional<std::string>, structuralDepartmentKkpCode)                 \
    F(std::optional<bool>, isAbsenceTitles)                                    \
    F(std::optional<std::string>, academicDegree)                              \
    F(std::optional<std::string>, academicTitle)                               \
    F(std::optional<std::string>, honoraryTitle)                               \
    F(std::optional<std::vector<SoUzDto>>, soUzList)                           \
    F(std::optional<std::int32_t>, contractType)                               \
    F(std::optional<std::int32_t>, contractTerm)                               \
    F(std::optional<std::string>, qualificationCode)                           \
    F(std::optional<std::int32_t>, qualificationLevel)                         \
    F(std::optional<std::string>, qualificationHarmfulness)                    \
    F(std::optional<std::int32_t>, qualificationCertification)                 \
    F(std::optional<mirt::values::Decimal>, qualificationStaffUnits)           \
    F(std::optional<std::int32_t>, qualificationPaymentSystem)                 \
    F(std::optional<mirt::values::Decimal>, workingHoursNorm)                  \
    F(std::optional<mirt::values::Decimal>, fixedPartSize)                     \
    F(std::optional<mirt::values::Decimal>, actualHoursWorked)                 \
    F(std::optional<std::vector<SpecHoursDto>>, specHoursList)                 \
    F(std::optional<std::vector<SalaryInformationDto>>, salaryInformationList) \
    F(std::optional<mirt::values::Decimal>, payoutAmountSum)                   \
    F(std::optional<bool>, rabNeVklRaschChisl)

// payoutAmountSum is stored beside salaryInformationList, not computed from it. With payouts of
// 100 and 50 it holds 150 only if the code that fills the entry puts it there, and adding a payout
// later leaves it unchanged.
struct UzIZpDto {
    // A child list can be unset or set but empty, so check the optional before looping. For
    // isAbsenceTitles and rabNeVklRaschChisl, testing the optional tells only that a value was
    // given, not that it is true.
    MIRT_UZ_IZP_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(UzIZpDto)
};

}  // namespace mirt::report::records
