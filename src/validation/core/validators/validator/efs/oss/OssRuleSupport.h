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

#include "common/math/Decimal.h"
#include "common/time/DateTime.h"
#include "validation/core/document/ValidationObject.h"
#include "validation/core/document/efs1/structure/Efs1Model.h"
#include "validation/core/validators/Validator.h"
#include "validation/core/validators/helpers/UtilsValidator.h"
#include "validation/core/validators/validator/efs/oss/oblbase/OblBaseRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// Decimal, RoundingMode, model, Ref, Oss, OptDecimal, OptText, decimalOf and judged come with the
// support of the taxable-base rules.
using OptInt = std::optional<std::int32_t>;
// Today's date as a rule sees it; empty means the host clock in the host's time zone.
using Today = std::function<common::time::LocalDate()>;

inline const std::int32_t* intOf(const ValidationObject& vo) { return vo.get<std::int32_t>(); }
inline const std::string* textOf(const ValidationObject& vo) { return vo.get<std::string>(); }
template <class T>
const Ref<T>* blockOf(const ValidationObject& vo) {
    const auto* ref = vo.get<Ref<T>>();
    return ref && *ref ? ref : nullptr;
}

// A row of a rule over one column of an amount block ("ВсегоСНачала", "НаКонец", a month).
struct AmountColumn {
    const infos::ValidationTypeInfo& code;
    std::string_view name;
    OptDecimal model::AmountForPeriods::*amount;
};

// One error on the element of the validation object, without an expected value.
inline ValidationResults failed(const ValidationObject& vo, const ValidationInfo& info) {
    return UtilsValidator::getValidationResults(vo, info, std::nullopt);
}
inline ValidationResults passed(const ValidationInfo& info) { return UtilsValidator::getCorrectValidationResult(info); }

// Exact text equality with one of the codes.
inline bool oneOf(const OptText& code, std::span<const std::string_view> codes) {
    if (!code) return false;
    for (const auto c : codes)
        if (*code == c) return true;
    return false;
}
inline bool oneOf(const OptText& code, std::initializer_list<std::string_view> codes) {
    return oneOf(code, std::span<const std::string_view>(codes.begin(), codes.size()));
}

// The sum of the terms, exactly; absent when one of them is.
inline OptDecimal sumOf(std::initializer_list<OptDecimal> terms) {
    Decimal sum;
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
bool hasHarmfulClass(const Ref<model::ClassesValuations>& classes);

// The amount of the object equal to the sum; no result when either is absent.
inline ValidationResults equalsSum(const ValidationObject& vo, const ValidationInfo& info, const OptDecimal& sum) {
    const auto* amount = decimalOf(vo);
    if (!amount || !sum) return {};
    return judged(amount->compareTo(*sum) == 0, vo, info);
}

// A whole decimal number written as text; absent for any other text.
OptInt integerOf(const OptText& text);

// Today in the host's time zone.
common::time::LocalDate hostToday();
// Today by the given clock, or by the host's.
inline common::time::LocalDate todayOf(const Today& today) { return today ? today() : hostToday(); }

}  // namespace validation::core::validators::validator::efs::oss
