#pragma once

#include <array>

#include "validation/core/validators/validator/efs/szvtd/SzvTdRuleSupport.h"

namespace validation::core::validators::validator::efs::szvtd {

// "ВС.ЕФС-СЗВ-ТД.1.27": several КодВФ codes in one event only as the pair НЕПД and НЕПН.
class Efs_szvTd_1_27_Validator final : public StaticValidator {
public:
    Efs_szvTd_1_27_Validator(ValidationInfo info, ValidationObject validationObject, Person person,
                             WorkActivityId workActivityId)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          workActivityId_(workActivityId) {}
    ValidationResults validate() override;

    static constexpr std::array<std::string_view, 2> PERMITTED_CODE_VF_LIST{"НЕПД", "НЕПН"};

private:
    ValidationObject validationObject_;
    Person person_;
    WorkActivityId workActivityId_;
};

}  // namespace validation::core::validators::validator::efs::szvtd
