#pragma once

#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss::oblbase {

// "ВС.ЕФС-ОСС.1.118": each amount of "Исчислено" of "Всего" of "ОблБаза" equals the sum of that
// amount over the "ОсновнойВЭД" and "СКЕ" lines.
class Efs_oss_1_118_Validator final : public framework::StaticValidator {
public:
    using Amount = OptDecimal model::Calculated::*;

    Efs_oss_1_118_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          CORRECT_TYPES_(typeList()) {}
    framework::ValidationResults validate() override;

    // Sums over the lines of the last validate, rounded half up to two places; absent when a line
    // lacks the amount.
    OptDecimal fromBeginSum() const { return sum(&model::Calculated::snachalaTotal); }
    OptDecimal atEndSum() const { return sum(&model::Calculated::naKonec); }
    OptDecimal totalThreeMonthSum() const { return sum(&model::Calculated::threeMonthTotal); }
    OptDecimal firstMonthSum() const { return sum(&model::Calculated::firstMonth); }
    OptDecimal secondMonthSum() const { return sum(&model::Calculated::secondMonth); }
    OptDecimal thirdMonthSum() const { return sum(&model::Calculated::thirdMonth); }

private:
    OptDecimal sum(Amount amount) const;

    framework::ValidationObject validationObject_;
    const TypeList CORRECT_TYPES_;
    std::optional<std::vector<Ref<model::BasicVed>>> basicVedList_;
    std::optional<std::vector<Ref<model::Ske>>> skeList_;
};

}  // namespace mirt::rules::oss::oblbase
