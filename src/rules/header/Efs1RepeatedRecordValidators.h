#pragma once

// Rules over the service records (СЗВ-СТАЖ) of one person: conflicting types for one period,
// and repeated records of one period and type.

#include <vector>

#include "model/ValidationObject.h"
#include "model/SzvEfsModel.h"
#include "rules/framework/Validator.h"
#include "rules/framework/UtilsValidator.h"

namespace mirt::rules::header {

// "ВС.ЕФС-1.1.10": two records of the person for the same period with different types.
class Efs1_1_10_Validator final : public framework::StaticValidator {
public:
    Efs1_1_10_Validator(framework::ValidationInfo info, std::vector<framework::ValidationObject> validationObject,
                        framework::UtilsValidator::Person personInfoEfs)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          personInfoEfs_(std::move(personInfoEfs)) {}
    framework::ValidationResults validate() override;

private:
    std::vector<framework::ValidationObject> validationObject_;
    framework::UtilsValidator::Person personInfoEfs_;
};

// "ВС.ЕФС-1.1.13": two or more records of the person for the same period with the same type.
class Efs1_1_13_Validator final : public framework::StaticValidator {
public:
    Efs1_1_13_Validator(framework::ValidationInfo info, std::vector<framework::ValidationObject> validationObject,
                        framework::UtilsValidator::Person personInfo)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          personInfo_(std::move(personInfo)) {}
    framework::ValidationResults validate() override;

private:
    std::vector<framework::ValidationObject> validationObject_;
    framework::UtilsValidator::Person personInfo_;
};

}  // namespace mirt::rules::header
