/*
 * Declares two code types, each from a list macro that is the single source of its rows. The same
 * lists are expanded again to build the lookup arrays, so a row added here reaches the type and
 * its lookups together.
 */
#pragma once

// Code tables of employment events.

#include "model/CodeTable.h"

namespace mirt::model {

// A row's place gives its array index, while the number after the name is the code findByValue
// searches: RENEWAL sits at index 7 with code 8.
#define MIRT_INFORMATION_TD_TYPE_LIST(X)                                          \
    X(RECEPTION, 1, "ПРИЕМ")                                                      \
    X(TRANSFER, 2, "ПЕРЕВОД")                                                     \
    X(RENAMING, 3, "ПЕРЕИМЕНОВАНИЕ")                                              \
    X(ESTABLISHMENT, 4, "УСТАНОВЛЕНИЕ")                                           \
    X(DISMISSAL, 5, "УВОЛЬНЕНИЕ")                                                 \
    X(PROHIBITION_HOLD_OFFICE, 6, "ЗАПРЕТ ЗАНИМАТЬ ДОЛЖНОСТЬ (ВИД ДЕЯТЕЛЬНОСТИ)") \
    X(SUSPENSION, 7, "ПРИОСТАНОВЛЕНИЕ")                                           \
    X(RENEWAL, 8, "ВОЗОБНОВЛЕНИЕ")                                                \
    X(START_GPH, 9, "НАЧАЛО ДОГОВОРА ГПХ")                                        \
    X(END_GPH, 10, "ОКОНЧАНИЕ ДОГОВОРА ГПХ")

#define MIRT_WORK_ON_FAR_NORTH_TYPE_LIST(X) \
    X(RKS, "РКС")                           \
    X(MKS, "МКС")

// Kind of a labour-activity event (element "Вид").
MIRT_CODE_TABLE_BEGIN(InformationTdType, MIRT_INFORMATION_TD_TYPE_LIST)
std::int32_t value() const;
std::string_view description() const;
// The result is optional, so a caller must test it before use.
static std::optional<InformationTdType> findByValue(std::int32_t value);
MIRT_CODE_TABLE_END

// Far-north work mark (element "РаботаКС").
MIRT_CODE_TABLE_BEGIN(WorkOnFarNorthType, MIRT_WORK_ON_FAR_NORTH_TYPE_LIST)
std::string_view value() const;
static std::optional<WorkOnFarNorthType> findByValue(std::string_view value);
MIRT_CODE_TABLE_END

}  // namespace mirt::model
