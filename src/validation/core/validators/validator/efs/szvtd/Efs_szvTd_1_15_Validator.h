#pragma once

#include "validation/core/validators/validator/efs/szvtd/SzvTdRuleSupport.h"

namespace validation::core::validators::validator::efs::szvtd {

// "ВС.ЕФС-СЗВ-ТД.1.15": the person's SNILS is not eleven zeros. The error names the person, or in the
// older formats only the person's ИНН.
class Efs_szvTd_1_15_Validator final : public StaticValidator {
public:
    Efs_szvTd_1_15_Validator(ValidationInfo info, ValidationObject validationObject, Person person,
                             std::optional<std::string> inn)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          inn_(std::move(inn)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    Person person_;
    std::optional<std::string> inn_;
};

}  // namespace validation::core::validators::validator::efs::szvtd
