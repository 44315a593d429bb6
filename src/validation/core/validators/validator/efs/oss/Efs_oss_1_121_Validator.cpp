/*
 * Asks by request whether a matching report already exists and fails the rule if the answer is
 * yes. sendRequests() builds the query, periodResponseHandler() stores the reply in exist_, and
 * validate() reads it, so the verdict means something only once the reply has arrived.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_121_Validator.h"

#include "validation/core/request/AdditionalDataRequest.h"

namespace validation::core::validators::validator::efs::oss {

void Efs_oss_1_121_Validator::sendRequests() {
    const auto* report = blockOf<model::Efs1>(validationObject_);
    if (!report) return;
    const auto& efs1 = **report;
    if (!efs1.oss || !efs1.oss->periodOss) return;
    const auto& period = *efs1.oss->periodOss;
    auto request = std::make_shared<::validation::core::request::EfsOssPeriodRequest>();
    request->id = getNextRequestId();
    const auto& forWhom = efs1.employerForWhom;
    // A blank number of the insurer reported for does not count, and the employer's own number is
    // used instead.
    if (forWhom && forWhom->regNum && !UtilsValidator::isBlank(*forWhom->regNum))
        request->regNumber = forWhom->regNum;
    else if (efs1.employer)
        request->regNumber = efs1.employer->regNum;
    request->ossPeriodYear = integerOf(period.year);
    request->ossPeriodCode = period.code;
    request->correctionNumber = efs1.oss->correctionNumber;
    request->efsId = efs1.documentId;
    // The callback captures this, so the validator must stay alive until the reply is handled.
    requestData(std::move(request), [this](const ::validation::core::request::AdditionalDataResponse& response) {
        periodResponseHandler(response);
    });
}

void Efs_oss_1_121_Validator::periodResponseHandler(
    const ::validation::core::request::AdditionalDataResponse& response) {
    if (const auto* answer = dynamic_cast<const ::validation::core::request::EfsOssPeriodResponse*>(&response))
        if (answer->exist) exist_ = answer->exist;
}

ValidationResults Efs_oss_1_121_Validator::validate() {
    // No reply, or no request sent for lack of a period, counts as "not found" and gives no error.
    if (exist_.value_or(false)) return failed(validationObject_, info_);
    return {};
}

}  // namespace validation::core::validators::validator::efs::oss
