/*
 * Adds up one payment kind in one column over all records and requires the stated amount to reach
 * at least that sum.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_IschStraxVznos_Equal_ZapisList_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_IschStraxVznos_Equal_ZapisList_Validator::validate() {
    if (!ischStraxVznos_) return {};
    Decimal sum;
    if (const auto& records = ischStraxVznos_->zapisOssList)
        for (const auto& zapis : *records) {
            // Gaps are skipped at three levels (record, column, amount), so they add nothing and
            // do not silence the rule.
            if (!zapis) continue;
            const auto& column = (*zapis).*row_.column;
            if (!column) continue;
            if (const auto& amount = (*column).*row_.kind) sum = sum + *amount;
        }
    const auto* amount = decimalOf(validationObject_);
    if (!amount) return {};
    return judged(*amount >= sum, validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
