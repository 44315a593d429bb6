#pragma once

#include "report/records/Efs1WithOssInfoDto.h"
#include "protocol/ProtocolClock.h"
#include "engine/results/UppDto.h"
#include "engine/results/ValidationDocumentResponseDto.h"

#include <string>

namespace mirt::protocol {

// The stored report header to the protocol header, the document response and the header
// variant of the protocol stage.
class UppMapper {
public:
    UppMapper(ProtocolClock clock = systemNow, ProtocolIdSource ids = randomUuid)
        : clock_(std::move(clock)), ids_(std::move(ids)) {}

    // Reads the clock three times: creation, start and end of the check.
    engine::results::UppDto toUppDto(const report::records::Efs1Dto& header, const std::string& fileName) const;
    engine::results::ValidationDocumentResponseDto toValidationDocumentResponseDto(
        const report::records::Efs1Dto& header) const;
    // The same, the header's employer name moved into the response's full name rather than copied.
    engine::results::ValidationDocumentResponseDto toValidationDocumentResponseDto(
        report::records::Efs1Dto&& header) const;
    // A copy of the header; the payment-record list is a new list of the same records.
    report::records::Efs1WithOssInfoDto toEfs1WithOssInfoDto(const report::records::Efs1Dto& header) const;

private:
    ProtocolClock clock_;
    ProtocolIdSource ids_;
};

}  // namespace mirt::protocol
