#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.121": the register knows no other report of the insurer with this period and correction
// number. The object holds the report and points to "НомерКорректировки".
class Efs_oss_1_121_Validator final : public RequestValidator {
public:
    Efs_oss_1_121_Validator(ValidationInfo info, ValidationObject validationObject)
        : RequestValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    using RequestValidator::validate;
    ValidationResults validate() override;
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
