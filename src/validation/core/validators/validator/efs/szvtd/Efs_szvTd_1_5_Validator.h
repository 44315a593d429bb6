#pragma once

#include <array>

#include "validation/core/validators/validator/efs/szvtd/SzvTdRuleSupport.h"

namespace validation::core::validators::validator::efs::szvtd {

// "ВС.ЕФС-СЗВ-ТД.1.5": an event of five kinds carries Должность or Сведения.
class Efs_szvTd_1_5_Validator final : public StaticValidator {
public:
    Efs_szvTd_1_5_Validator(ValidationInfo info, ValidationObject validationObject, Person person,
                            WorkActivityId workActivityId)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          workActivityId_(workActivityId) {}
    ValidationResults validate() override;

    static constexpr std::array<InformationTdType, 5> RIGHT_TYPES{
        InformationTdType::RECEPTION, InformationTdType::TRANSFER, InformationTdType::ESTABLISHMENT,
        InformationTdType::SUSPENSION, InformationTdType::RENEWAL};

private:
    ValidationObject validationObject_;
    Person person_;
    WorkActivityId workActivityId_;
};

}  // namespace validation::core::validators::validator::efs::szvtd
