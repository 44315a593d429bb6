/*
 * Describes one activity by its tariffs, codes and amounts. The struct and its source file expand
 * the same field list, so a field added there reaches both the data and the generated methods.
 */
#pragma once

#include "values/Record.h"
#include "values/Decimal.h"
#include "report/records/GrSumVedDto.h"

namespace mirt::report::records {

// One main activity ("ОсновнойВЭД") of the contributions section.
#define MIRT_BASE_VED_DTO_FIELDS(F)                          \
    F(std::optional<std::int64_t>, id)                       \
    F(std::optional<mirt::values::Decimal>, discountTariff)  \
    F(std::optional<mirt::values::Decimal>, premiumTariff)   \
    F(std::optional<std::string>, vedName)                   \
    F(std::optional<std::string>, okvedCode)                 \
    F(std::optional<std::string>, okvedDepartment)           \
    F(std::optional<mirt::values::Decimal>, insuranceTariff) \
    F(std::optional<mirt::values::Decimal>, totalTariff)     \
    F(std::optional<GrSumVedDto>, baseCalculatingInformation)

struct BaseVedDto {
    // Discount and premium tariffs come before the insurance tariff here, unlike in OssDto; all
    // are optional Decimals, so a positional mix-up still compiles.
    MIRT_BASE_VED_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(BaseVedDto)
};

}  // namespace mirt::report::records
