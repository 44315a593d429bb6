/*
 * Declares the check with its two constant sets, which validate uses in opposite ways: one exempts
 * kinds, the other forbids codes.
 */
#pragma once

#include <array>

#include "rules/td/SzvTdRuleSupport.h"

namespace mirt::rules::td {

// "ВС.ЕФС-СЗВ-ТД.1.24": contract-kind КодВФ codes only on the events of civil-law contracts and renamings.
class Efs_szvTd_1_24_Validator final : public framework::StaticValidator {
public:
    Efs_szvTd_1_24_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                             framework::Person person, WorkActivityId workActivityId)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          workActivityId_(workActivityId) {}
    framework::ValidationResults validate() override;

    // Despite the name, these kinds are the ones left unjudged; adding a kind here permits the
    // contract codes on it.
    static constexpr std::array<InformationTdType, 3> WRONG_TYPE{
        InformationTdType::START_GPH, InformationTdType::RENAMING, InformationTdType::END_GPH};
    // Matched as exact texts, so case and spaces count. RIGHT_CODES in Efs_szvTd_1_2_Validator
    // holds the same seven and requires one of them, so a code added to one list only is known to
    // one rule only.
    static constexpr std::array<std::string_view, 7> WRONG_CODE_VF{"ДГПХ", "ДАВТ",     "ДОИП",    "ИЗЛД",
                                                                   "ЛДПИ", "ДГПХФЛНС", "ДАВТФЛНС"};

private:
    framework::ValidationObject validationObject_;
    framework::Person person_;
    WorkActivityId workActivityId_;
};

}  // namespace mirt::rules::td
