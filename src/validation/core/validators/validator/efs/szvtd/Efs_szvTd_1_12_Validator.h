#pragma once

#include "validation/core/validators/validator/efs/szvtd/SzvTdRuleSupport.h"

namespace validation::core::validators::validator::efs::szvtd {

// "ВС.ЕФС-СЗВ-ТД.1.12": the person's СЗВ-ТД holds Заявления or ТД.
class Efs_szvTd_1_12_Validator final : public StaticValidator {
public:
    Efs_szvTd_1_12_Validator(ValidationInfo info, ValidationObject value, Person person)
        : StaticValidator(std::move(info)), person_(std::move(person)), value_(std::move(value)) {}
    ValidationResults validate() override;

private:
    Person person_;
    ValidationObject value_;
};

}  // namespace validation::core::validators::validator::efs::szvtd
