/*
 * Supplies the lookups and arithmetic that the rules build on. Absent input travels through as
 * null or nullopt, so a rule can test once at the end.
 */
#include "rules/oss/oblbase/OblBaseRuleSupport.h"

#include <algorithm>

namespace mirt::rules::oss::oblbase {

bool contains(const TypeList& list, const OptType& type) {
    // An absent value is never contained, which is how rules skip blocks without a type.
    return type && std::find(list.begin(), list.end(), *type) != list.end();
}

bool contains(const CodeList& list, const OptText& code) {
    return code && std::find(list.begin(), list.end(), *code) != list.end();
}

const Decimal* decimalOf(const framework::ValidationObject& vo) { return vo.get<Decimal>(); }

OptDecimal sumOf(std::initializer_list<const OptDecimal*> terms) {
    Decimal sum;
    for (const OptDecimal* t : terms) {
        // One missing term voids the whole sum: 10, 20 and an absent third give nullopt, not 30.
        if (!t || !*t) return std::nullopt;
        sum = sum + **t;
    }
    return sum;
}

Ref<model::BazaOss> bazaOf(const Ref<model::GrSumVed>& group) { return group ? group->baza : nullptr; }

Ref<model::Calculated> calculatedOf(const Ref<model::GrSumVed>& group) { return group ? group->calculated : nullptr; }

// With vsego 1000, summaInv 200 and tariff 0.2 the rate is 0.002, so the result is 800 × 0.002 +
// 120 × 0.002 = 1.84.
Decimal contributionByFormula(const model::OssAmount& column, const Decimal& tariff) {
    static const Decimal hundred = Decimal::of(100);
    static const Decimal disabledFactor = Decimal::parse("0.6");
    const Decimal rate = tariff.divide(hundred, 3, RoundingMode::HALF_UP);
    const Decimal& all = *column.vsego;
    const Decimal& disabled = *column.summaInv;
    return (all - disabled) * rate + (disabled * disabledFactor) * rate;
}

bool matchesInWholeRoubles(const Decimal& declared, const Decimal& formula) {
    // A formula value of 1.84 admits 1 or 2. A declared 2.5 rounds half down to 2 and passes,
    // while 2.51 becomes 3 and fails.
    const Decimal d0 = declared.setScale(0, RoundingMode::HALF_DOWN);
    return sameValue(d0, formula.setScale(0, RoundingMode::FLOOR)) ||
           sameValue(d0, formula.setScale(0, RoundingMode::CEILING));
}

}  // namespace mirt::rules::oss::oblbase
