#pragma once

#include "common/record/Record.h"
#include "common/math/Decimal.h"
#include "common/time/DateTime.h"
#include "efs1/register/dto/dsv/DsvRegistryDto.h"

namespace efs1::register_::dto::dsv {

// One payment record ("ДСВ") with its payment order; id is given by the store.
#define MIRT_DSV_DTO_FIELDS(F) \
    F(std::optional<std::int64_t>, id)                                         \
    F(std::optional<std::string>, paymentOrderNumber)                          \
    F(std::optional<common::time::LocalDate>, paymentOrderDate)                \
    F(std::optional<common::time::LocalDate>, paymentOrderExecutionDate)       \
    F(std::optional<std::int32_t>, paymentPeriod)                              \
    F(std::optional<std::int32_t>, registryNumber)                             \
    F(std::optional<common::math::Decimal>, amountDsvTotal)                    \
    F(std::optional<common::math::Decimal>, totalAmountEmployerContributions)  \
    F(std::optional<common::math::Decimal>, totalAmountPaymentOrder)           \
    F(std::optional<std::int32_t>, numberZlDsv)                                \
    F(std::optional<std::vector<DsvRegistryDto>>, dsvRegistry)                 \
    F(std::optional<std::int32_t>, position)                                   \
    F(std::optional<bool>, isValid)                                           

struct DsvDto {
    MIRT_DSV_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(DsvDto)
};

}  // namespace efs1::register_::dto::dsv
