/*
 * Compares one reported column with the taxable base, as a lower limit or as an equality depending
 * on the row's disabled flag.
 */
#include "rules/oss/Efs_oss_BazaIsch_OblBaza_Month_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_BazaIsch_OblBaza_Month_Validator::validate() {
    if (!oblBase_) return {};
    if (!oblBase_->oblBaseType || !CORRECT_TYPES.count(*oblBase_->oblBaseType)) return {};
    const auto* value = oblbase::decimalOf(validationObject_);
    if (!value) return {};
    const oblbase::Ref<model::OssAmount> column =
        oblBase_->vsego && oblBase_->vsego->baza ? (*oblBase_->vsego->baza).*row_.column : nullptr;
    // A null here means that vsego, baza or the column itself is missing; for a listed type that
    // is an error, not silence.
    if (!column) return failed(validationObject_, info_);
    if (!row_.disabled) {
        if (!column->vsego) return failed(validationObject_, info_);
        return oblbase::judged(*value >= *column->vsego, validationObject_, info_);
    }
    return oblbase::judged(value->compareTo(column->summaInv.value_or(oblbase::Decimal{})) == 0, validationObject_,
                           info_);
}

}  // namespace mirt::rules::oss
