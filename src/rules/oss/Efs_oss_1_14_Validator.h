#pragma once

#include <array>

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.14": later, "НаКонец" of "СуммаВыплИн" (the object) is that of "СуммаНеПодлОбл" plus that of "БазаИсч".
class Efs_oss_1_14_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_14_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                           oblbase::OptText periodCode, oblbase::Ref<model::Rssv> rssv)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)),
          rssv_(std::move(rssv)) {}
    framework::ValidationResults validate() override;
    static constexpr std::array<std::string_view, 3> CORRECT_CODES{"06", "09", "12"};

private:
    framework::ValidationObject validationObject_;
    oblbase::OptText periodCode_;
    oblbase::Ref<model::Rssv> rssv_;
};

}  // namespace mirt::rules::oss
