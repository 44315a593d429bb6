#pragma once

// Common ground of the contributions-section rules: model aliases, the values under test and
// the three outcomes of a rule (no result, a pass, one error on the rule's element).

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "values/Decimal.h"
#include "values/DateTime.h"
#include "model/ValidationObject.h"
#include "model/Efs1Model.h"
#include "rules/framework/Validator.h"
#include "rules/framework/UtilsValidator.h"
#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss {

// Decimal, RoundingMode, model, Ref, Oss, OptDecimal, OptText, decimalOf and judged come with the
// support of the taxable-base rules.
using OptInt = std::optional<std::int32_t>;
// Today's date as a rule sees it; empty means the host clock in the host's time zone.
using Today = std::function<values::LocalDate()>;

inline const std::int32_t* intOf(const framework::ValidationObject& vo) { return vo.get<std::int32_t>(); }
inline const std::string* textOf(const framework::ValidationObject& vo) { return vo.get<std::string>(); }
template <class T>
const oblbase::Ref<T>* blockOf(const framework::ValidationObject& vo) {
    const auto* ref = vo.get<oblbase::Ref<T>>();
    return ref && *ref ? ref : nullptr;
}

// A row of a rule over one column of an amount block ("ВсегоСНачала", "НаКонец", a month).
struct AmountColumn {
    const framework::ValidationTypeInfo& code;
    std::string_view name;
    oblbase::OptDecimal model::AmountForPeriods::*amount;
};

// One error on the element of the validation object, without an expected value.
inline framework::ValidationResults failed(const framework::ValidationObject& vo,
                                           const framework::ValidationInfo& info) {
    return framework::UtilsValidator::getValidationResults(vo, info, std::nullopt);
}
inline framework::ValidationResults passed(const framework::ValidationInfo& info) {
    return framework::UtilsValidator::getCorrectValidationResult(info);
}

// Exact text equality with one of the codes.
inline bool oneOf(const oblbase::OptText& code, std::span<const std::string_view> codes) {
    if (!code) return false;
    for (const auto c : codes)
        if (*code == c) return true;
    return false;
}
inline bool oneOf(const oblbase::OptText& code, std::initializer_list<std::string_view> codes) {
    return oneOf(code, std::span<const std::string_view>(codes.begin(), codes.size()));
}

// The sum of the terms, exactly; absent when one of them is.
inline oblbase::OptDecimal sumOf(std::initializer_list<oblbase::OptDecimal> terms) {
    oblbase::Decimal sum;
    for (const auto& t : terms) {
        if (!t) return std::nullopt;
        sum = sum + *t;
    }
    return sum;
}

// A count of at least 1; an absent count is none.
inline bool atLeastOne(const OptInt& n) { return n && *n >= 1; }
inline std::int32_t orZero(const OptInt& n) { return n.value_or(0); }

// A workplace of class 3.1 to 4: one of the subclass counts or "Класс4" at least 1.
bool hasHarmfulClass(const oblbase::Ref<model::ClassesValuations>& classes);

// The amount of the object equal to the sum; no result when either is absent.
inline framework::ValidationResults equalsSum(const framework::ValidationObject& vo,
                                              const framework::ValidationInfo& info, const oblbase::OptDecimal& sum) {
    const auto* amount = oblbase::decimalOf(vo);
    if (!amount || !sum) return {};
    return oblbase::judged(amount->compareTo(*sum) == 0, vo, info);
}

// A whole decimal number written as text; absent for any other text.
OptInt integerOf(const oblbase::OptText& text);

// Today in the host's time zone.
values::LocalDate hostToday();
// Today by the given clock, or by the host's.
inline values::LocalDate todayOf(const Today& today) { return today ? today() : hostToday(); }

}  // namespace mirt::rules::oss
