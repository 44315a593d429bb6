/*
 * Turns the document response into protocol data, then lets the document summary correct the
 * employer's registration number. The response comes by value, so its texts can be moved out
 * instead of copied. Fields other than the document id, the employer data and the person count
 * stay unset.
 */
#include "protocol/ProtocolDataPreparerImpl.h"

#include "values/CharacterCount.h"
#include "protocol/UppProcessUtils.h"

namespace mirt::protocol {

namespace {

protocol::ProtocolData fromResponse(engine::results::ValidationDocumentResponseDto&& response) {
    protocol::ProtocolData data;
    data.validationDocumentId = response.id;
    data.insurerData =
        protocol::InsurerData{.insurerRegNum = protocol::UppProcessUtils::convertRegNum(response.insurerRegNum),
                              .insurerShortName = std::move(response.insurerShortName),
                              .insurerFullName = std::move(response.insurerOrganizationFullName),
                              .insurerInn = std::move(response.insurerInn),
                              .insurerKpp = std::move(response.insurerKpp),
                              .insurerAddress = std::nullopt};
    data.personCount = response.personCount;
    return data;
}

std::size_t lengthOf(const std::optional<std::string>& text) { return text ? values::characterCount(*text) : 0; }

// A normalised summary number of another length than the one in the data replaces it,
// as the summary has it.
void checkAndFixRegNumber(protocol::ProtocolData& data, const protocol::DocumentInfo& info) {
    if (!info.employerRegNumber) return;
    const auto normalised = protocol::UppProcessUtils::convertRegNum(info.employerRegNumber);
    // Relies on fromResponse having filled insurerData; on data without it this access would be
    // undefined behaviour.
    auto& insurer = *data.insurerData;
    // The lengths are compared after normalising, but the summary's number goes in as written.
    // Equal lengths keep the number from the response even when the digits differ; with 12
    // characters against 11, or with no number in the data, the summary's one is taken.
    if (!insurer.insurerRegNum || lengthOf(normalised) != lengthOf(insurer.insurerRegNum))
        insurer.insurerRegNum = info.employerRegNumber;
}

}  // namespace

protocol::ProtocolData ProtocolDataPreparerImpl::generateDataForCreatingProtocol(
    const protocol::DocumentInfo* documentInfo, engine::results::ValidationDocumentResponseDto response,
    const std::vector<engine::results::ValidationGroupDto>&) const {
    protocol::ProtocolData data = fromResponse(std::move(response));
    if (documentInfo) checkAndFixRegNumber(data, *documentInfo);
    return data;
}

}  // namespace mirt::protocol
