/*
 * Adds up one payment kind over the records and requires the reported amount to be at least that
 * sum.
 */
#include "rules/oss/Efs_oss_IschStraxVznos_Equal_ZapisList_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_IschStraxVznos_Equal_ZapisList_Validator::validate() {
    if (!ischStraxVznos_) return {};
    oblbase::Decimal sum;
    // Missing records, columns and amounts add nothing, so without a list the value is compared
    // with zero.
    if (const auto& records = ischStraxVznos_->zapisOssList)
        for (const auto& zapis : *records) {
            if (!zapis) continue;
            const auto& column = (*zapis).*row_.column;
            if (!column) continue;
            if (const auto& amount = (*column).*row_.kind) sum = sum + *amount;
        }
    const auto* amount = oblbase::decimalOf(validationObject_);
    if (!amount) return {};
    return oblbase::judged(*amount >= sum, validationObject_, info_);
}

}  // namespace mirt::rules::oss
