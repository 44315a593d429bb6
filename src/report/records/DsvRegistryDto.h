/*
 * Holds one person's name, insurance number and two contribution amounts as a plain value inside
 * DsvDto's registry.
 */
#pragma once

#include "values/Record.h"
#include "values/Decimal.h"

namespace mirt::report::records {

// One person ("ЗЛ") of a payment record's registry.
#define MIRT_DSV_REGISTRY_DTO_FIELDS(F)                       \
    F(std::optional<std::int64_t>, id)                        \
    F(std::optional<std::string>, dsvPersonSurname)           \
    F(std::optional<std::string>, dsvPersonName)              \
    F(std::optional<std::string>, dsvPersonMiddlename)        \
    F(std::optional<std::string>, dsvPersonSnils)             \
    F(std::optional<mirt::values::Decimal>, amountEmployeDSV) \
    F(std::optional<mirt::values::Decimal>, amountEmployerPayments)

struct DsvRegistryDto {
    // The two amounts are adjacent Decimals with similar names, so check which is the employee's
    // and which the employer's when filling them by position.
    MIRT_DSV_REGISTRY_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(DsvRegistryDto)
};

}  // namespace mirt::report::records
