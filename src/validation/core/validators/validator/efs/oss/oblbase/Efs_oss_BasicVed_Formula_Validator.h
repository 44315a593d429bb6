#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/OblBaseRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// A calculated contribution of an "ОсновнойВЭД" line against the formula over one base column at
// the line's "ТарифУчСкидНадб", in whole roubles; the members name the column.
class Efs_oss_BasicVed_Formula_Validator : public StaticValidator {
public:
    Efs_oss_BasicVed_Formula_Validator(ValidationInfo info, ValidationObject validationObject,
                                       Ref<model::BasicVed> basicVed)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          basicVed_(std::move(basicVed)) {}
    ValidationResults validate() final;
    virtual Ref<model::OssAmount> getCheckValue() const = 0;

    // The line has "ТарифУчСкидНадб", the column and its "СуммаИнв".
    bool checkNotNull() const;
    static Decimal getFormulaValue(const model::OssAmount& column, const Decimal& tariff) {
        return contributionByFormula(column, tariff);
    }

protected:
    Ref<model::OssAmount> column(Ref<model::OssAmount> model::BazaOss::*member) const {
        const auto baza = basicVed_ ? bazaOf(basicVed_->grSumVed) : nullptr;
        return baza ? (*baza).*member : nullptr;
    }

    ValidationObject validationObject_;
    Ref<model::BasicVed> basicVed_;
};

}  // namespace validation::core::validators::validator::efs::oss
