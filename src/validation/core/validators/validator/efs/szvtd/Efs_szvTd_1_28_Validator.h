#pragma once

#include "validation/core/validators/validator/TextValidators.h"
#include "validation/core/validators/validator/efs/szvtd/SzvTdRuleSupport.h"

namespace validation::core::validators::validator::efs::szvtd {

// "ВС.ЕФС-СЗВ-ТД.1.28": the Должность or СтруктурноеПодразделение of an event holds permitted
// characters only.
class Efs_szvTd_1_28_Validator final : public AllowedSymbolValidator {
public:
    Efs_szvTd_1_28_Validator(ValidationInfo info, ValidationObject validationObject, Person person,
                             WorkActivityId workActivityId)
        : AllowedSymbolValidator(std::move(info), std::move(validationObject), std::move(person)),
          workActivityId_(workActivityId) {}
    ValidationResults validate() override;

private:
    WorkActivityId workActivityId_;
};

}  // namespace validation::core::validators::validator::efs::szvtd
