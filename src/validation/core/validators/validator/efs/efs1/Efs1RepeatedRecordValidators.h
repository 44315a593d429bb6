#pragma once

// Rules over the service records (СЗВ-СТАЖ) of one person: conflicting types for one period,
// and repeated records of one period and type.

#include <vector>

#include "validation/core/document/ValidationObject.h"
#include "validation/core/document/efs1/structure/SzvEfsModel.h"
#include "validation/core/validators/Validator.h"
#include "validation/core/validators/helpers/UtilsValidator.h"

namespace validation::core::validators::validator::efs::efs1 {

// "ВС.ЕФС-1.1.10": two records of the person for the same period with different types.
class Efs1_1_10_Validator final : public StaticValidator {
public:
    Efs1_1_10_Validator(ValidationInfo info, std::vector<ValidationObject> validationObject,
                        UtilsValidator::Person personInfoEfs)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          personInfoEfs_(std::move(personInfoEfs)) {}
    ValidationResults validate() override;

private:
    std::vector<ValidationObject> validationObject_;
    UtilsValidator::Person personInfoEfs_;
};

// "ВС.ЕФС-1.1.13": two or more records of the person for the same period with the same type.
class Efs1_1_13_Validator final : public StaticValidator {
public:
    Efs1_1_13_Validator(ValidationInfo info, std::vector<ValidationObject> validationObject,
                        UtilsValidator::Person personInfo)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          personInfo_(std::move(personInfo)) {}
    ValidationResults validate() override;

private:
    std::vector<ValidationObject> validationObject_;
    UtilsValidator::Person personInfo_;
};

}  // namespace validation::core::validators::validator::efs::efs1
