#pragma once

#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss::oblbase {

// "ВС.ЕФС-ОСС.1.88": "Исчислено"/"ВсегоСНачала" of an "ОсновнойВЭД" line matches, in whole roubles,
// the contribution of its "База"/"СНачала" at its "ТарифУчСкидНадб".
class Efs_oss_1_88_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_88_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                           OptType oblBaseType, Ref<model::BasicVed> basicVed)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          CORRECT_OBLBASE_TYPE_(typeList()),
          oblBaseType_(oblBaseType),
          basicVed_(std::move(basicVed)) {}
    framework::ValidationResults validate() override;

    // The line has "ТарифУчСкидНадб" and "СуммаИнв" of "СНачала".
    bool checkNotNull() const;
    // The contribution of "СНачала"; the line passes checkNotNull.
    Decimal getResult(const model::BasicVed& line) const;

private:
    framework::ValidationObject validationObject_;
    const TypeList CORRECT_OBLBASE_TYPE_;
    OptType oblBaseType_;
    Ref<model::BasicVed> basicVed_;
};

}  // namespace mirt::rules::oss::oblbase
