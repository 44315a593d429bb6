#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/OblBaseRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.88": "Исчислено"/"ВсегоСНачала" of an "ОсновнойВЭД" line matches, in whole roubles,
// the contribution of its "База"/"СНачала" at its "ТарифУчСкидНадб".
class Efs_oss_1_88_Validator final : public StaticValidator {
public:
    Efs_oss_1_88_Validator(ValidationInfo info, ValidationObject validationObject, OptType oblBaseType,
                           Ref<model::BasicVed> basicVed)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          CORRECT_OBLBASE_TYPE_(typeList()),
          oblBaseType_(oblBaseType),
          basicVed_(std::move(basicVed)) {}
    ValidationResults validate() override;

    // The line has "ТарифУчСкидНадб" and "СуммаИнв" of "СНачала".
    bool checkNotNull() const;
    // The contribution of "СНачала"; the line passes checkNotNull.
    Decimal getResult(const model::BasicVed& line) const;

private:
    ValidationObject validationObject_;
    const TypeList CORRECT_OBLBASE_TYPE_;
    OptType oblBaseType_;
    Ref<model::BasicVed> basicVed_;
};

}  // namespace validation::core::validators::validator::efs::oss
