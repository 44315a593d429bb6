#pragma once

#include "validation/core/validators/validator/efs/szvtd/SzvTdRuleSupport.h"

namespace validation::core::validators::validator::efs::szvtd {

// "ВС.ЕФС-СЗВ-ТД.1.1": the start of a civil-law contract carries none of Сведения, Должность,
// ВидПР, СтруктурноеПодразделение, ЯвляетсяСовместителем, ДатаС and ДатаПо.
class Efs_szvTd_1_1_Validator final : public StaticValidator {
public:
    Efs_szvTd_1_1_Validator(ValidationInfo info, ValidationObject validationObject, Person person,
                            WorkActivityId workActivityId)
        : StaticValidator(std::move(info)),
          person_(std::move(person)),
          workActivityId_(workActivityId),
          validationObject_(std::move(validationObject)) {}
    ValidationResults validate() override;

    static constexpr InformationTdType RIGHT_TYPE{InformationTdType::START_GPH};

private:
    Person person_;
    WorkActivityId workActivityId_;
    ValidationObject validationObject_;
};

}  // namespace validation::core::validators::validator::efs::szvtd
