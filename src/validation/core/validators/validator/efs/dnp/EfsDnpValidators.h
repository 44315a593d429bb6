#pragma once

// Rules of the early-pension block (ДНП): the corrected year by the kind of the block, bases
// and job totals, a matching service record, the reporting year.

#include <functional>

#include "common/time/DateTime.h"
#include "validation/core/document/ValidationObject.h"
#include "validation/core/validators/Validator.h"

namespace validation::core::validators::validator::efs::dnp {

// "ВС.ЕФС-ДНП.1.1": a correcting or cancelling block (type 2 or 3) states the year it corrects.
class Efs_dnp_1_1_Validator final : public StaticValidator {
public:
    Efs_dnp_1_1_Validator(ValidationInfo info, ValidationObject validationObject)
        : StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
};

// "ВС.ЕФС-ДНП.1.2": an initial block (type 1) states no corrected year.
class Efs_dnp_1_2_Validator final : public StaticValidator {
public:
    Efs_dnp_1_2_Validator(ValidationInfo info, ValidationObject validationObject)
        : StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
};

// "ВС.ЕФС-ДНП.1.4": a block that does not cancel has bases and both job totals.
class Efs_dnp_1_4_Validator final : public StaticValidator {
public:
    Efs_dnp_1_4_Validator(ValidationInfo info, ValidationObject validationObject)
        : StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
};

// "ВС.ЕФС-ДНП.1.5": an initial block needs a person with an initial service record of its year
// whose detail lines give special or early-pension conditions (isValid, gathered by the batches).
class Efs_dnp_1_5_Validator final : public StaticValidator {
public:
    Efs_dnp_1_5_Validator(ValidationInfo info, ValidationObject validationObject, bool isValid)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          isValid_(isValid) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    bool isValid_;
};

// "ВС.ЕФС-ДНП.1.6": the reporting year lies from 2023 to the current year.
class Efs_dnp_1_6_Validator final : public StaticValidator {
public:
    using Clock = std::function<common::time::LocalDate()>;
    Efs_dnp_1_6_Validator(ValidationInfo info, ValidationObject validationObject, Clock today = {})
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          today_(std::move(today)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    Clock today_;
};

}  // namespace validation::core::validators::validator::efs::dnp
