/*
 * Joins a payment order's details and totals with the persons it pays for, who are held by value
 * in dsvRegistry. Copying a payment therefore copies its whole registry.
 */
#pragma once

#include "values/Record.h"
#include "values/Decimal.h"
#include "values/DateTime.h"
#include "report/records/DsvRegistryDto.h"

namespace mirt::report::records {

// One payment record ("ДСВ") with its payment order; id is given by the store.
#define MIRT_DSV_DTO_FIELDS(F)                                                \
    F(std::optional<std::int64_t>, id)                                        \
    F(std::optional<std::string>, paymentOrderNumber)                         \
    F(std::optional<mirt::values::LocalDate>, paymentOrderDate)               \
    F(std::optional<mirt::values::LocalDate>, paymentOrderExecutionDate)      \
    F(std::optional<std::int32_t>, paymentPeriod)                             \
    F(std::optional<std::int32_t>, registryNumber)                            \
    F(std::optional<mirt::values::Decimal>, amountDsvTotal)                   \
    F(std::optional<mirt::values::Decimal>, totalAmountEmployerContributions) \
    F(std::optional<mirt::values::Decimal>, totalAmountPaymentOrder)          \
    F(std::optional<std::int32_t>, numberZlDsv)                               \
    F(std::optional<std::vector<DsvRegistryDto>>, dsvRegistry)                \
    F(std::optional<std::int32_t>, position)                                  \
    F(std::optional<bool>, isValid)

struct DsvDto {
    // The totals and numberZlDsv are stored beside the registry, not computed from it, so adding a
    // person to dsvRegistry leaves them unchanged. isValid has no initial value in the list: a new
    // payment is neither valid nor invalid until it is set, while a new PersonDto starts valid.
    MIRT_DSV_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(DsvDto)
};

}  // namespace mirt::report::records
