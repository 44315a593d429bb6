/*
 * Declares the record of one organisation as a macro list of type and name pairs, which the struct
 * expands into its members, so a field is added or removed in the list alone. Each payment sum has
 * a separate Inv counterpart.
 */
#pragma once

#include "values/Record.h"
#include "values/Decimal.h"

namespace mirt::report::records {

// One record by organisation ("Запись" of "ИсчСтрахВзнос").
#define MIRT_RECORD_DTO_FIELDS(F)                                         \
    F(std::optional<std::int64_t>, id)                                    \
    F(std::optional<std::string>, organizationRegNum)                     \
    F(std::optional<std::string>, organizationInn)                        \
    F(std::optional<std::string>, organizationKpp)                        \
    F(std::optional<std::string>, organizationOkvedCode)                  \
    F(std::optional<std::int32_t>, totalNumberEmployees)                  \
    F(std::optional<std::int32_t>, totalNumberEmployeesInv)               \
    F(std::optional<mirt::values::Decimal>, paymentsFromBeginEmployees)   \
    F(std::optional<mirt::values::Decimal>, paymentsFromBeginInv)         \
    F(std::optional<mirt::values::Decimal>, paymentsFirstMonthEmployees)  \
    F(std::optional<mirt::values::Decimal>, paymentsFirstMonthInv)        \
    F(std::optional<mirt::values::Decimal>, paymentsSecondMonthEmployees) \
    F(std::optional<mirt::values::Decimal>, paymentSecondMonthInv)        \
    F(std::optional<mirt::values::Decimal>, paymentsThirdMonthEmployees)  \
    F(std::optional<mirt::values::Decimal>, paymentThirdMonthInv)         \
    F(std::optional<mirt::values::Decimal>, insuranceTariff)              \
    F(std::optional<mirt::values::Decimal>, discountTariff)               \
    F(std::optional<mirt::values::Decimal>, premiumTariff)                \
    F(std::optional<mirt::values::Decimal>, totalTariff)

// Every listed field is optional, so a count or sum that was not given stays distinct from a given
// 0.
struct RecordDto {
    // Nothing here adds up the tariffs: totalTariff is stored beside insuranceTariff,
    // discountTariff and premiumTariff, and changing one of them leaves it as it was.
    MIRT_RECORD_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(RecordDto)
};

}  // namespace mirt::report::records
