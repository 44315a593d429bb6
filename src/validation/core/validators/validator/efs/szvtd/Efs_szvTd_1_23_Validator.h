#pragma once

#include "validation/core/validators/validator/efs/szvtd/SzvTdRuleSupport.h"

namespace validation::core::validators::validator::efs::szvtd {

// "ВС.ЕФС-СЗВ-ТД.1.23": a submitted statement carries its date.
class Efs_szvTd_1_23_Validator final : public StaticValidator {
public:
    Efs_szvTd_1_23_Validator(ValidationInfo info, ValidationObject value, Person person)
        : StaticValidator(std::move(info)), value_(std::move(value)), person_(std::move(person)) {}
    ValidationResults validate() override;

private:
    ValidationObject value_;
    Person person_;
};

}  // namespace validation::core::validators::validator::efs::szvtd
