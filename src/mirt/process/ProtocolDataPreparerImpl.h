#pragma once

#include "upp/process/engine/service/EfsDocumentInfo.h"
#include "upp/process/engine/service/ProtocolData.h"
#include "upp/register/dto/ValidationGroupDto.h"
#include "upp/register/dto/response/ValidationDocumentResponseDto.h"

#include <vector>

namespace mirt::process {

// The protocol's input data: employer data, person count and the document id from the
// document response, whose texts it takes. documentInfo may be null.
class ProtocolDataPreparerImpl {
public:
    upp::process::engine::service::ProtocolData generateDataForCreatingProtocol(
        const upp::process::engine::service::DocumentInfo* documentInfo,
        upp::register_::dto::response::ValidationDocumentResponseDto response,
        const std::vector<upp::register_::dto::ValidationGroupDto>& groups) const;
};

}  // namespace mirt::process
