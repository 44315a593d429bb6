/*
 * Describes one classification unit with its tariff and nests its calculation base as a single
 * GrSumVedDto held by value.
 */
#pragma once

#include "values/Record.h"
#include "values/Decimal.h"
#include "report/records/GrSumVedDto.h"

namespace mirt::report::records {

// One separate classification unit ("СКЕ").
#define MIRT_SKE_DTO_FIELDS(F)                         \
    F(std::optional<std::int64_t>, id)                 \
    F(std::optional<std::string>, vedName)             \
    F(std::optional<std::string>, okvedCode)           \
    F(std::optional<std::string>, department)          \
    F(std::optional<mirt::values::Decimal>, skeTariff) \
    F(std::optional<GrSumVedDto>, baseCalculatingInformation)

// baseCalculatingInformation is one optional object, not a list, so test it before reading its
// fields.
struct SkeDto {
    MIRT_SKE_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(SkeDto)
};

}  // namespace mirt::report::records
