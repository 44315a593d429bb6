#pragma once

// Rules of the early-pension block (ДНП): the corrected year by the kind of the block, bases
// and job totals, a matching service record, the reporting year.

#include <functional>

#include "values/DateTime.h"
#include "model/ValidationObject.h"
#include "rules/framework/Validator.h"

namespace mirt::rules::dnp {

// "ВС.ЕФС-ДНП.1.1": a correcting or cancelling block (type 2 or 3) states the year it corrects.
class Efs_dnp_1_1_Validator final : public framework::StaticValidator {
public:
    Efs_dnp_1_1_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject)
        : framework::StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
};

// "ВС.ЕФС-ДНП.1.2": an initial block (type 1) states no corrected year.
class Efs_dnp_1_2_Validator final : public framework::StaticValidator {
public:
    Efs_dnp_1_2_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject)
        : framework::StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
};

// "ВС.ЕФС-ДНП.1.4": a block that does not cancel has bases and both job totals.
class Efs_dnp_1_4_Validator final : public framework::StaticValidator {
public:
    Efs_dnp_1_4_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject)
        : framework::StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
};

// "ВС.ЕФС-ДНП.1.5": an initial block needs a person with an initial service record of its year
// whose detail lines give special or early-pension conditions (isValid, gathered by the batches).
class Efs_dnp_1_5_Validator final : public framework::StaticValidator {
public:
    Efs_dnp_1_5_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject, bool isValid)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          isValid_(isValid) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    bool isValid_;
};

// "ВС.ЕФС-ДНП.1.6": the reporting year lies from 2023 to the current year.
class Efs_dnp_1_6_Validator final : public framework::StaticValidator {
public:
    using Clock = std::function<values::LocalDate()>;
    Efs_dnp_1_6_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                          Clock today = {})
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          today_(std::move(today)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    Clock today_;
};

}  // namespace mirt::rules::dnp
