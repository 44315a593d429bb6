#pragma once

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.121": the register knows no other report of the insurer with this period and correction
// number. The object holds the report and points to "НомерКорректировки".
class Efs_oss_1_121_Validator final : public framework::RequestValidator {
public:
    Efs_oss_1_121_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject)
        : framework::RequestValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    using RequestValidator::validate;
    framework::ValidationResults validate() override;
    const std::optional<bool>& exist() const { return exist_; }

protected:
    void sendRequests() override;

private:
    // The answer to the period request.
    void periodResponseHandler(const ::mirt::model::AdditionalDataResponse& response);

    framework::ValidationObject validationObject_;
    std::optional<bool> exist_;
};

}  // namespace mirt::rules::oss
