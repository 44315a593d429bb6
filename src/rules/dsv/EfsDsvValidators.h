#pragma once

// Rules of the payment records (ДСВ): one block's totals, registry persons and payment order,
// and the payment orders of all blocks together.

#include "values/DateTime.h"
#include "model/ValidationObject.h"
#include "rules/framework/Validator.h"

namespace mirt::rules::dsv {

using values::LocalDate;

// "ВС.ЕФС-ДСВ.1.1": a worker total goes with worker amounts only, an employer total with employer amounts only.
class Efs_szvDsv_1_1_Validator final : public framework::StaticValidator {
public:
    Efs_szvDsv_1_1_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject)
        : framework::StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
};

// "ВС.ЕФС-ДСВ.1.2": the worker total equals the sum of the persons' worker amounts.
class Efs_szvDsv_1_2_Validator final : public framework::StaticValidator {
public:
    Efs_szvDsv_1_2_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject)
        : framework::StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
};

// "ВС.ЕФС-ДСВ.1.3": the employer total equals the sum of the persons' employer amounts.
class Efs_szvDsv_1_3_Validator final : public framework::StaticValidator {
public:
    Efs_szvDsv_1_3_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject)
        : framework::StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
};

// "ВС.ЕФС-ДСВ.1.4": the registry persons are unique by insurance number.
class Efs_szvDsv_1_4_Validator final : public framework::StaticValidator {
public:
    Efs_szvDsv_1_4_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject)
        : framework::StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
};

// "ВС.ЕФС-ДСВ.1.5": a registry person has an amount above zero.
class Efs_szvDsv_1_5_Validator final : public framework::StaticValidator {
public:
    Efs_szvDsv_1_5_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject)
        : framework::StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
};

// "ВС.ЕФС-ДСВ.1.9": no payment order (number and execution date) repeats across the blocks.
class Efs_szvDsv_1_9_Validator final : public framework::StaticValidator {
public:
    Efs_szvDsv_1_9_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject)
        : framework::StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
};

// "ВС.ЕФС-ДСВ.1.6": the requisites date lies from 2023-01-01 to the filling date.
class Efs_szvDsv_1_6_Validator final : public framework::StaticValidator {
public:
    static constexpr LocalDate DATE_LIMIT = values::makeDate(2023, 1, 1);
    Efs_szvDsv_1_6_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                             std::optional<LocalDate> fillingDate)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          fillingDate_(fillingDate) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    std::optional<LocalDate> fillingDate_;
};

// "ВС.ЕФС-ДСВ.1.7": the execution date lies from 2023-01-01 to the filling date.
class Efs_szvDsv_1_7_Validator final : public framework::StaticValidator {
public:
    static constexpr LocalDate DATE_LIMIT = values::makeDate(2023, 1, 1);
    Efs_szvDsv_1_7_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                             std::optional<LocalDate> fillingDate)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          fillingDate_(fillingDate) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    std::optional<LocalDate> fillingDate_;
};

// "ВС.ЕФС-ДСВ.1.8": the execution date is not before the requisites date.
class Efs_szvDsv_1_8_Validator final : public framework::StaticValidator {
public:
    Efs_szvDsv_1_8_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                             std::optional<LocalDate> requisiteDate)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          requisiteDate_(requisiteDate) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    std::optional<LocalDate> requisiteDate_;
};

}  // namespace mirt::rules::dsv
