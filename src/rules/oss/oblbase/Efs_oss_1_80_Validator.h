#pragma once

#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss::oblbase {

// "ВС.ЕФС-ОСС.1.80": each column of "База" of "Всего" of "ОблБаза" ("Всего" and "СуммаИнв")
// equals the sum of that column over the "ОсновнойВЭД" and "СКЕ" lines.
class Efs_oss_1_80_Validator final : public framework::StaticValidator {
public:
    using Selector = Ref<model::OssAmount> model::BazaOss::*;
    static const TypeList CORRECT_VALUES;

    Efs_oss_1_80_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject)
        : framework::StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    framework::ValidationResults validate() override;

    // Absent when an amount that the schema makes mandatory is missing.
    std::optional<bool> compareAmounts(Selector selector) const;
    std::optional<bool> compareVsegoAmounts(Selector selector) const;
    std::optional<bool> compareInvAmounts(Selector selector) const;

private:
    framework::ValidationObject validationObject_;
    Ref<model::BazaOss> base_;
    std::vector<Ref<model::BasicVed>> basicVedList_;
    std::vector<Ref<model::Ske>> skeList_;
};

}  // namespace mirt::rules::oss::oblbase
