/*
 * Declares the check together with the codes it permits side by side, a set that validate reads as
 * a whole.
 */
#pragma once

#include <array>

#include "rules/td/SzvTdRuleSupport.h"

namespace mirt::rules::td {

// "ВС.ЕФС-СЗВ-ТД.1.27": several КодВФ codes in one event only as the pair НЕПД and НЕПН.
class Efs_szvTd_1_27_Validator final : public framework::StaticValidator {
public:
    Efs_szvTd_1_27_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                             framework::Person person, WorkActivityId workActivityId)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          workActivityId_(workActivityId) {}
    framework::ValidationResults validate() override;

    // Each entry must be present for a pass, so this is not a list of alternatives: a third entry
    // would make an event with just НЕПД and НЕПН fail.
    static constexpr std::array<std::string_view, 2> PERMITTED_CODE_VF_LIST{"НЕПД", "НЕПН"};

private:
    framework::ValidationObject validationObject_;
    framework::Person person_;
    WorkActivityId workActivityId_;
};

}  // namespace mirt::rules::td
