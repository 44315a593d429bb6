#pragma once

// The reporting period of section 2: "ВС.ЕФС-ОСС.1.119", 1.120 and the register rule 1.121
// (1.128 is an UnregistrationDateValidator).

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// 1.119: "Год" (the object, its text) lies between 2023 and the current year.
class Efs_oss_1_119_Validator final : public StaticValidator {
public:
    Efs_oss_1_119_Validator(std::string id, ValidationInfo info, ValidationObject validationObject, Today today = {})
        : StaticValidator(std::move(id), std::move(info)),
          validationObject_(std::move(validationObject)),
          today_(std::move(today)) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_119_Validator"; }

private:
    ValidationObject validationObject_;
    Today today_;
};

// 1.120: the last quarter of the period of "Период" (the object) has begun.
class Efs_oss_1_120_Validator final : public StaticValidator {
public:
    Efs_oss_1_120_Validator(std::string id, ValidationInfo info, ValidationObject validationObject, Today today = {})
        : StaticValidator(std::move(id), std::move(info)),
          validationObject_(std::move(validationObject)),
          today_(std::move(today)) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_120_Validator"; }
    // First day of the last quarter of the period: 1 January for "03", 1 October for "12".
    static std::optional<common::time::LocalDate> periodStart(const model::PeriodOss& period);

private:
    ValidationObject validationObject_;
    Today today_;
};

// 1.121: the register knows no other report of the insurer with this period and correction
// number. The object holds the report and points to "НомерКорректировки".
class Efs_oss_1_121_Validator final : public RequestValidator {
public:
    Efs_oss_1_121_Validator(std::string id, ValidationInfo info, ValidationObject validationObject)
        : RequestValidator(std::move(id), std::move(info)), validationObject_(std::move(validationObject)) {}
    using RequestValidator::validate;
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_121_Validator"; }
    const std::optional<bool>& exist() const { return exist_; }

protected:
    void sendRequests() override;

private:
    // The answer to the period request.
    void periodResponseHandler(const ::validation::core::request::AdditionalDataResponse& response);

    ValidationObject validationObject_;
    std::optional<bool> exist_;
};

}  // namespace validation::core::validators::validator::efs::oss
