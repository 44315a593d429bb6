#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/OblBaseRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// A calculated contribution of a "СКЕ" line against the formula over one base column at the
// line's "СтраховойТариф", in whole roubles; the members name the column.
class Efs_oss_Ske_Formula_Validator : public StaticValidator {
public:
    Efs_oss_Ske_Formula_Validator(ValidationInfo info, ValidationObject validationObject,
                                  Ref<model::Ske> ske)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          ske_(std::move(ske)) {}
    ValidationResults validate() final;
    virtual Ref<model::OssAmount> getCheckValue() const = 0;

    static Decimal getFormulaValue(const model::OssAmount& column, const Decimal& tariff) {
        return contributionByFormula(column, tariff);
    }

protected:
    Ref<model::OssAmount> column(Ref<model::OssAmount> model::BazaOss::*member) const {
        const auto baza = ske_ ? bazaOf(ske_->grSumVed) : nullptr;
        return baza ? (*baza).*member : nullptr;
    }

    ValidationObject validationObject_;
    Ref<model::Ske> ske_;
};

}  // namespace validation::core::validators::validator::efs::oss
