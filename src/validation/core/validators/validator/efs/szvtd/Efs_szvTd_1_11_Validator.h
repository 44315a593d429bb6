#pragma once

#include <array>

#include "validation/core/validators/validator/efs/szvtd/SzvTdRuleSupport.h"

namespace validation::core::validators::validator::efs::szvtd {

// "ВС.ЕФС-СЗВ-ТД.1.11": a dismissal carries its КодПричиныУвольнения.
class Efs_szvTd_1_11_Validator final : public StaticValidator {
public:
    Efs_szvTd_1_11_Validator(ValidationInfo info, ValidationObject validationObject, Person person,
                             WorkActivityId workActivityId)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          workActivityId_(workActivityId) {}
    ValidationResults validate() override;

    static constexpr std::array<InformationTdType, 1> RIGHT_TYPES{InformationTdType::DISMISSAL};

private:
    ValidationObject validationObject_;
    Person person_;
    WorkActivityId workActivityId_;
};

}  // namespace validation::core::validators::validator::efs::szvtd
