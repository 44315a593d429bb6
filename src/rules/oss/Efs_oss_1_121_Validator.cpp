#include "rules/oss/Efs_oss_1_121_Validator.h"

#include "model/AdditionalDataRequest.h"

namespace mirt::rules::oss {

void Efs_oss_1_121_Validator::sendRequests() {
    const auto* report = blockOf<model::Efs1>(validationObject_);
    if (!report) return;
    const auto& efs1 = **report;
    if (!efs1.oss || !efs1.oss->periodOss) return;
    const auto& period = *efs1.oss->periodOss;
    auto request = std::make_shared<::mirt::model::EfsOssPeriodRequest>();
    request->id = getNextRequestId();
    const auto& forWhom = efs1.employerForWhom;
    if (forWhom && forWhom->regNum && !framework::UtilsValidator::isBlank(*forWhom->regNum))
        request->regNumber = forWhom->regNum;
    else if (efs1.employer)
        request->regNumber = efs1.employer->regNum;
    request->ossPeriodYear = integerOf(period.year);
    request->ossPeriodCode = period.code;
    request->correctionNumber = efs1.oss->correctionNumber;
    request->efsId = efs1.documentId;
    requestData(std::move(request),
                [this](const ::mirt::model::AdditionalDataResponse& response) { periodResponseHandler(response); });
}

void Efs_oss_1_121_Validator::periodResponseHandler(const ::mirt::model::AdditionalDataResponse& response) {
    if (const auto* answer = dynamic_cast<const ::mirt::model::EfsOssPeriodResponse*>(&response))
        if (answer->exist) exist_ = answer->exist;
}

framework::ValidationResults Efs_oss_1_121_Validator::validate() {
    if (exist_.value_or(false)) return failed(validationObject_, info_);
    return {};
}

}  // namespace mirt::rules::oss
