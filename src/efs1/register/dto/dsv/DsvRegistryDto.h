#pragma once

#include "common/record/Record.h"
#include "common/math/Decimal.h"

namespace efs1::register_::dto::dsv {

// One person ("ЗЛ") of a payment record's registry.
#define MIRT_DSV_REGISTRY_DTO_FIELDS(F) \
    F(std::optional<std::int64_t>, id)                               \
    F(std::optional<std::string>, dsvPersonSurname)                  \
    F(std::optional<std::string>, dsvPersonName)                     \
    F(std::optional<std::string>, dsvPersonMiddlename)               \
    F(std::optional<std::string>, dsvPersonSnils)                    \
    F(std::optional<common::math::Decimal>, amountEmployeDSV)        \
    F(std::optional<common::math::Decimal>, amountEmployerPayments) 

struct DsvRegistryDto {
    MIRT_DSV_REGISTRY_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(DsvRegistryDto)
};

}  // namespace efs1::register_::dto::dsv
