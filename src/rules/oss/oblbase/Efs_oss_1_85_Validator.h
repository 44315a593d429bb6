/*
 * Declares a rule that gets the amount under test and the base holding the months as separate
 * inputs. The caller must take both from the same line, since validate does not check that they
 * belong together.
 */
#pragma once

#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss::oblbase {

// "ВС.ЕФС-ОСС.1.85", period "03": "База"/"СНачала"/"Всего" of an "ОсновнойВЭД" line equals "Всего"
// of its three months.
class Efs_oss_1_85_Validator final : public framework::StaticValidator {
public:
    static const TypeList CORRECT_VALUES;

    Efs_oss_1_85_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                           OptText periodCode, Ref<model::BazaOss> bazaOss, OptType oblBaseType)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)),
          bazaOss_(std::move(bazaOss)),
          oblBaseType_(oblBaseType) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    OptText periodCode_;
    Ref<model::BazaOss> bazaOss_;
    // Compared with CORRECT_VALUES before anything else; a type outside that list gives no result.
    OptType oblBaseType_;
};

}  // namespace mirt::rules::oss::oblbase
