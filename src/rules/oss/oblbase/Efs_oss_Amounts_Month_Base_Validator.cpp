/*
 * Adds three or four columns of the block's total base and compares the sum with the declared
 * amount. The table row picks both the admitted period codes and the field read from each column.
 */
#include "rules/oss/oblbase/Efs_oss_Amounts_Month_Base_Validator.h"

#include <span>

namespace mirt::rules::oss::oblbase {

framework::ValidationResults Efs_oss_Amounts_Month_Base_Validator::validate() {
    if (!oblBase_) return {};
    if (!contains(CORRECT_TYPES_, oblBase_->oblBaseType)) return {};
    if (!contains(row_.laterPeriod ? laterPeriodList() : CodeList{"03"}, periodCode_)) return {};
    const Decimal* value = decimalOf(validationObject_);
    // A non-decimal object is reported as an error here, after the type and period have matched,
    // not passed over with an empty list.
    if (!value) return framework::UtilsValidator::getValidationResults(validationObject_, info_, std::nullopt);
    const auto baza = bazaOf(oblBase_->vsego);
    if (!baza) return {};
    // the column's amount; absent for a missing column
    auto amount = [&](const Ref<model::OssAmount>& column) -> OptDecimal {
        if (!column) return std::nullopt;
        // An absent summaInv counts as zero, while an absent vsego stays absent and ends the rule
        // in the loop below.
        return row_.disabled ? column->summaInv.value_or(Decimal{}) : column->vsego;
    };
    // naKonec must stay last, because the loop drops it by taking only the first three entries.
    const std::array<const Ref<model::OssAmount>*, 4> columns{&baza->firstMonth, &baza->secondMonth, &baza->thirdMonth,
                                                              &baza->naKonec};
    Decimal sum;
    for (const auto* column : std::span(columns).first(row_.laterPeriod ? 4 : 3)) {
        const auto a = amount(*column);
        if (!a) return {};
        sum = sum + *a;
    }
    return judged(sameValue(*value, sum), validationObject_, info_);
}

}  // namespace mirt::rules::oss::oblbase
