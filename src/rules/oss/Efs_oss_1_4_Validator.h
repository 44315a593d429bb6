#pragma once

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.4": positive payments ask for a non-zero "РабПоОбСоцСтрах" (the object).
class Efs_oss_1_4_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_4_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                          oblbase::Ref<model::Rssv> rssv)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          rssv_(std::move(rssv)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    oblbase::Ref<model::Rssv> rssv_;
};

}  // namespace mirt::rules::oss
