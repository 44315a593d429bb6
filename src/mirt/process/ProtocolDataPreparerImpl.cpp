/*
 * Builds the protocol's input data from the document response, then corrects the employer's
 * registration number from the document summary if there is one. fromResponse has to run first,
 * because the correction works on the insurer data it fills in.
 */
#include "mirt/process/ProtocolDataPreparerImpl.h"

#include "common/text/CharacterCount.h"
#include "upp/process/engine/service/UppProcessUtils.h"

namespace mirt::process {

namespace service = upp::process::engine::service;

namespace {

service::ProtocolData fromResponse(upp::register_::dto::response::ValidationDocumentResponseDto&& response) {
    service::ProtocolData data;
    data.validationDocumentId = response.id;
    data.insurerData = service::InsurerData{.insurerRegNum = service::UppProcessUtils::convertRegNum(response.insurerRegNum),
                                            .insurerShortName = std::move(response.insurerShortName),
                                            .insurerFullName = std::move(response.insurerOrganizationFullName),
                                            .insurerInn = std::move(response.insurerInn),
                                            .insurerKpp = std::move(response.insurerKpp),
                                            .insurerAddress = std::nullopt};
    data.personCount = response.personCount;
    return data;
}

// Counts characters rather than bytes; an absent text has length 0.
std::size_t lengthOf(const std::optional<std::string>& text) {
    return text ? common::text::characterCount(*text) : 0;
}

// A normalised summary number of another length than the one in the data replaces it,
// as the summary has it.
void checkAndFixRegNumber(service::ProtocolData& data, const service::DocumentInfo& info) {
    if (!info.employerRegNumber) return;
    const auto normalised = service::UppProcessUtils::convertRegNum(info.employerRegNumber);
    // Dereferenced without a check: fromResponse sets insurerData on every call.
    auto& insurer = *data.insurerData;
    // Only lengths are compared: a normalised summary number of 12 characters replaces one of 10,
    // but a different number of equal length leaves the response's in place. A missing number is
    // replaced whatever the length.
    if (!insurer.insurerRegNum || lengthOf(normalised) != lengthOf(insurer.insurerRegNum))
        insurer.insurerRegNum = info.employerRegNumber;
}

}  // namespace

service::ProtocolData ProtocolDataPreparerImpl::generateDataForCreatingProtocol(
    const service::DocumentInfo* documentInfo, upp::register_::dto::response::ValidationDocumentResponseDto response,
    const std::vector<upp::register_::dto::ValidationGroupDto>&) const {
    // The response's texts are moved out here, so it must not be read afterwards.
    service::ProtocolData data = fromResponse(std::move(response));
    if (documentInfo) checkAndFixRegNumber(data, *documentInfo);
    return data;
}

}  // namespace mirt::process
