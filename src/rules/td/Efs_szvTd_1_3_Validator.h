/*
 * Declares the check with its kinds and start date, the two filters an event passes before its
 * codeVFByOKZ is looked at.
 */
#pragma once

#include <array>

#include "rules/td/SzvTdRuleSupport.h"

namespace mirt::rules::td {

// "ВС.ЕФС-СЗВ-ТД.1.3": an event of eight kinds dated 1 July 2021 or later carries КодВФпоОКЗ.
class Efs_szvTd_1_3_Validator final : public framework::StaticValidator {
public:
    Efs_szvTd_1_3_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                            framework::Person person, WorkActivityId workActivityId)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          workActivityId_(workActivityId) {}
    framework::ValidationResults validate() override;

    // Kinds outside this set, such as RENAMING, get no result. Keep the 8 equal to the number of
    // kinds: a larger size would leave zero-valued entries, which isKindOf would compare too.
    static constexpr std::array<InformationTdType, 8> RIGHT_TYPES{
        InformationTdType::START_GPH, InformationTdType::END_GPH,      InformationTdType::RECEPTION,
        InformationTdType::TRANSFER,  InformationTdType::DISMISSAL,    InformationTdType::SUSPENSION,
        InformationTdType::RENEWAL,   InformationTdType::ESTABLISHMENT};
    // Inclusive: validate skips dates less than this one, so 30 June 2021 is not judged and 1 July
    // 2021 is.
    static constexpr values::LocalDate RIGHT_DATE = values::makeDate(2021, 7, 1);

private:
    framework::ValidationObject validationObject_;
    framework::Person person_;
    WorkActivityId workActivityId_;
};

}  // namespace mirt::rules::td
