#pragma once

// Conflicting and repeated public-service pay blocks of one person: two blocks for the same
// month with different types ("ВС.ЕФС-1.1.6"), two or more with the same type ("ВС.ЕФС-1.1.12").

#include <vector>

#include "rules/szpgos/SzpGosSupport.h"

namespace mirt::rules::header {

using szpgos::Person;

class Efs1_1_6_Validator final : public framework::StaticValidator {
public:
    Efs1_1_6_Validator(framework::ValidationInfo info, std::vector<framework::ValidationObject> validationObject,
                       Person personInfoEfs)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          personInfoEfs_(std::move(personInfoEfs)) {}
    framework::ValidationResults validate() override;

private:
    std::vector<framework::ValidationObject> validationObject_;
    Person personInfoEfs_;
};

class Efs1_1_12_Validator final : public framework::StaticValidator {
public:
    Efs1_1_12_Validator(framework::ValidationInfo info, std::vector<framework::ValidationObject> validationObject,
                        Person personInfo)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          personInfo_(std::move(personInfo)) {}
    framework::ValidationResults validate() override;

private:
    std::vector<framework::ValidationObject> validationObject_;
    Person personInfo_;
};

}  // namespace mirt::rules::header
