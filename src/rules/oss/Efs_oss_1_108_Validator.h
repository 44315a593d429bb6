#pragma once

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.108": in one column of one "Запись", "ВыплИнв" (the object) is not above "ВыплРаб".
class Efs_oss_1_108_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_108_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                            oblbase::OptDecimal viplRab)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          viplRab_(std::move(viplRab)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    oblbase::OptDecimal viplRab_;
};

}  // namespace mirt::rules::oss
