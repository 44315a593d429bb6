#pragma once

#include "efs1/register/dto/Efs1WithOssInfoDto.h"
#include "mirt/process/ProtocolClock.h"
#include "upp/register/dto/UppDto.h"
#include "upp/register/dto/response/ValidationDocumentResponseDto.h"

#include <string>

namespace mirt::process {

// The stored report header to the protocol header, the document response and the header
// variant of the protocol stage.
class UppMapper {
public:
    UppMapper(ProtocolClock clock = systemNow, ProtocolIdSource ids = randomUuid)
        : clock_(std::move(clock)), ids_(std::move(ids)) {}

    // Reads the clock three times: creation, start and end of the check.
    upp::register_::dto::UppDto toUppDto(const efs1::register_::dto::Efs1Dto& header, const std::string& fileName) const;
    upp::register_::dto::response::ValidationDocumentResponseDto toValidationDocumentResponseDto(
        const efs1::register_::dto::Efs1Dto& header) const;
    // The same, the header's employer name moved into the response's full name rather than copied.
    upp::register_::dto::response::ValidationDocumentResponseDto toValidationDocumentResponseDto(
        efs1::register_::dto::Efs1Dto&& header) const;
    // A copy of the header; the payment-record list is a new list of the same records.
    efs1::register_::dto::Efs1WithOssInfoDto toEfs1WithOssInfoDto(const efs1::register_::dto::Efs1Dto& header) const;

private:
    ProtocolClock clock_;
    ProtocolIdSource ids_;
};

}  // namespace mirt::process
