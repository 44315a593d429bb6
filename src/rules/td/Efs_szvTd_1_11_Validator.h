#pragma once

#include <array>

#include "rules/td/SzvTdRuleSupport.h"

namespace mirt::rules::td {

// "ВС.ЕФС-СЗВ-ТД.1.11": a dismissal carries its КодПричиныУвольнения.
class Efs_szvTd_1_11_Validator final : public framework::StaticValidator {
public:
    Efs_szvTd_1_11_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                             framework::Person person, WorkActivityId workActivityId)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          workActivityId_(workActivityId) {}
    framework::ValidationResults validate() override;

    static constexpr std::array<InformationTdType, 1> RIGHT_TYPES{InformationTdType::DISMISSAL};

private:
    framework::ValidationObject validationObject_;
    framework::Person person_;
    WorkActivityId workActivityId_;
};

}  // namespace mirt::rules::td
