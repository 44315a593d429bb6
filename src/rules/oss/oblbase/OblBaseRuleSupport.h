#pragma once

// What the rules of the taxable base ("ОблБаза") share: the admitted types and period codes,
// exact sums of optional amounts, and the contribution formula of an activity line in whole roubles.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "values/Decimal.h"
#include "rulegen/RuleTable.h"
#include "model/OssEfsModel.h"
#include "rules/framework/TableRule.h"
#include "rules/framework/Validator.h"
#include "rules/framework/UtilsValidator.h"

namespace mirt::rules::oss::oblbase {

using model::Ref;
using values::Decimal;
using values::RoundingMode;
using OptDecimal = std::optional<Decimal>;
using OptText = std::optional<std::string>;
using OptType = std::optional<std::int32_t>;
using TypeList = std::vector<std::int32_t>;
using CodeList = std::vector<std::string>;
// The rule codes of the section.
using Oss = framework::EfsOssValidationInfos;

// A new list of the "Тип" values 1, 2, 3.
inline TypeList typeList() { return {1, 2, 3}; }
// The period codes after the first quarter: "06", "09", "12".
inline CodeList laterPeriodList() { return {"06", "09", "12"}; }

bool contains(const TypeList& list, const OptType& type);
bool contains(const CodeList& list, const OptText& code);

// A row of a rule over one column of a "База" ("СНачала", "НаКонец", a month).
struct BaseColumn {
    const framework::ValidationTypeInfo& code;
    std::string_view name;
    Ref<model::OssAmount> model::BazaOss::*column;
};

// The decimal held by a validation object, or null.
const Decimal* decimalOf(const framework::ValidationObject& vo);
// Exact sum in the order given; absent when a term is absent.
OptDecimal sumOf(std::initializer_list<const OptDecimal*> terms);
// Equal as numbers: the scale plays no part.
inline bool sameValue(const Decimal& a, const Decimal& b) { return a.compareTo(b) == 0; }

// The line's field or nothing when the line or the field is absent.
inline const OptDecimal* field(const Ref<model::OssAmount>& column, OptDecimal model::OssAmount::*member) {
    return column ? &((*column).*member) : nullptr;
}
Ref<model::BazaOss> bazaOf(const Ref<model::GrSumVed>& group);
Ref<model::Calculated> calculatedOf(const Ref<model::GrSumVed>& group);

// (Всего − СуммаИнв) × rate + (СуммаИнв × 0.6) × rate, the rate being the tariff ÷ 100 rounded
// half up to three digits; exact otherwise. Both amounts of the column must be present.
Decimal contributionByFormula(const model::OssAmount& column, const Decimal& tariff);
// The declared amount rounded half down to whole roubles equals the formula value rounded down or up.
bool matchesInWholeRoubles(const Decimal& declared, const Decimal& formula);

// One result, passed or with one error on the object and no expected value.
inline framework::ValidationResults judged(bool passed, const framework::ValidationObject& vo,
                                           const framework::ValidationInfo& info) {
    if (passed) return framework::UtilsValidator::getCorrectValidationResult(info);
    return framework::UtilsValidator::getValidationResults(vo, info, std::nullopt);
}

// The declared amount of the object against a sum: no result when either is absent.
inline framework::ValidationResults declaredAgainst(const framework::ValidationObject& vo, const OptDecimal& sum,
                                                    const framework::ValidationInfo& info) {
    const Decimal* declared = decimalOf(vo);
    if (!declared || !sum) return {};
    return judged(sameValue(*declared, *sum), vo, info);
}

}  // namespace mirt::rules::oss::oblbase
