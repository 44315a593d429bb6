#pragma once

// Conflicting and repeated public-service pay blocks of one person: two blocks for the same
// month with different types ("ВС.ЕФС-1.1.6"), two or more with the same type ("ВС.ЕФС-1.1.12").

#include <vector>

#include "validation/core/validators/validator/efs/szpgos/SzpGosSupport.h"

namespace validation::core::validators::validator::efs::efs1 {

using szpgos::Person;

class Efs1_1_6_Validator final : public StaticValidator {
public:
    Efs1_1_6_Validator(ValidationInfo info, std::vector<ValidationObject> validationObject,
                       Person personInfoEfs)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          personInfoEfs_(std::move(personInfoEfs)) {}
    ValidationResults validate() override;

private:
    std::vector<ValidationObject> validationObject_;
    Person personInfoEfs_;
};

class Efs1_1_12_Validator final : public StaticValidator {
public:
    Efs1_1_12_Validator(ValidationInfo info, std::vector<ValidationObject> validationObject,
                        Person personInfo)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          personInfo_(std::move(personInfo)) {}
    ValidationResults validate() override;

private:
    std::vector<ValidationObject> validationObject_;
    Person personInfo_;
};

}  // namespace validation::core::validators::validator::efs::efs1
