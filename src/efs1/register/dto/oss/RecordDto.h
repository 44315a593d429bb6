#pragma once

#include "common/record/Record.h"
#include "common/math/Decimal.h"

namespace efs1::register_::dto::oss {

// One record by organisation ("Запись" of "ИсчСтрахВзнос").
#define MIRT_RECORD_DTO_FIELDS(F) \
    F(std::optional<std::int64_t>, id)                                     \
    F(std::optional<std::string>, organizationRegNum)                      \
    F(std::optional<std::string>, organizationInn)                         \
    F(std::optional<std::string>, organizationKpp)                         \
    F(std::optional<std::string>, organizationOkvedCode)                   \
    F(std::optional<std::int32_t>, totalNumberEmployees)                   \
    F(std::optional<std::int32_t>, totalNumberEmployeesInv)                \
    F(std::optional<common::math::Decimal>, paymentsFromBeginEmployees)    \
    F(std::optional<common::math::Decimal>, paymentsFromBeginInv)          \
    F(std::optional<common::math::Decimal>, paymentsFirstMonthEmployees)   \
    F(std::optional<common::math::Decimal>, paymentsFirstMonthInv)         \
    F(std::optional<common::math::Decimal>, paymentsSecondMonthEmployees)  \
    F(std::optional<common::math::Decimal>, paymentSecondMonthInv)         \
    F(std::optional<common::math::Decimal>, paymentsThirdMonthEmployees)   \
    F(std::optional<common::math::Decimal>, paymentThirdMonthInv)          \
    F(std::optional<common::math::Decimal>, insuranceTariff)               \
    F(std::optional<common::math::Decimal>, discountTariff)                \
    F(std::optional<common::math::Decimal>, premiumTariff)                 \
    F(std::optional<common::math::Decimal>, totalTariff)                  

struct RecordDto {
    MIRT_RECORD_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(RecordDto)
};

}  // namespace efs1::register_::dto::oss
