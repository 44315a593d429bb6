#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/OblBaseRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "СНачала" of "Всего"/"База" of "ОблБаза" against the sum of its other columns for the period
// codes of the member: the members say which amounts are added and for which codes.
class Efs_oss_Amounts_Month_Base_Validator : public StaticValidator {
public:
    Efs_oss_Amounts_Month_Base_Validator(ValidationInfo info, ValidationObject validationObject, OptText periodCode,
                                         Ref<model::OblBase> oblBase)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)),
          oblBase_(std::move(oblBase)),
          CORRECT_TYPES_(typeList()) {}

    ValidationResults validate() final;
    // The amounts to add up, in order; an absent one makes the rule give no result.
    virtual std::vector<OptDecimal> getPeriods(const model::BazaOss& baza) const = 0;
    virtual const CodeList& getCorrectCodes() const = 0;
    static Decimal calculateAmounts(const std::vector<Decimal>& amounts);

protected:
    // The column's "Всего" / its "СуммаИнв" with 0 for an absent one; absent for a missing column.
    static OptDecimal vsegoOf(const Ref<model::OssAmount>& column);
    static OptDecimal summaInvOf(const Ref<model::OssAmount>& column);

private:
    ValidationObject validationObject_;
    OptText periodCode_;
    Ref<model::OblBase> oblBase_;
    const TypeList CORRECT_TYPES_;
};

}  // namespace validation::core::validators::validator::efs::oss
