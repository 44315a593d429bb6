/*
 * Declares the check with the kinds it applies to and the codes it accepts, both fixed at compile
 * time and read by validate.
 */
#pragma once

#include <array>

#include "rules/td/SzvTdRuleSupport.h"

namespace mirt::rules::td {

// "ВС.ЕФС-СЗВ-ТД.1.2": an event that starts or ends a civil-law contract carries a contract КодВФ.
class Efs_szvTd_1_2_Validator final : public framework::StaticValidator {
public:
    Efs_szvTd_1_2_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                            framework::Person person, WorkActivityId workActivityId)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          workActivityId_(workActivityId) {}
    framework::ValidationResults validate() override;

    // RENAMING is left out: Efs_szvTd_1_24_Validator lets it carry these codes, but this rule does
    // not demand them of it.
    static constexpr std::array<InformationTdType, 2> RIGHT_TYPES{InformationTdType::START_GPH,
                                                                  InformationTdType::END_GPH};
    // One entry is enough for a pass. Efs_szvTd_1_24_Validator forbids the same seven on other
    // kinds, so a code added only here would be accepted on a contract event yet not refused
    // elsewhere by that rule.
    static constexpr std::array<std::string_view, 7> RIGHT_CODES{"ДГПХ", "ДАВТ",     "ДОИП",    "ИЗЛД",
                                                                 "ЛДПИ", "ДГПХФЛНС", "ДАВТФЛНС"};

private:
    framework::ValidationObject validationObject_;
    framework::Person person_;
    WorkActivityId workActivityId_;
};

}  // namespace mirt::rules::td
