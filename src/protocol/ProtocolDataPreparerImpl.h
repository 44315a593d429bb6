#pragma once

#include "protocol/EfsDocumentInfo.h"
#include "protocol/ProtocolData.h"
#include "engine/results/ValidationGroupDto.h"
#include "engine/results/ValidationDocumentResponseDto.h"

#include <vector>

namespace mirt::protocol {

// The protocol's input data: employer data, person count and the document id from the
// document response, whose texts it takes. documentInfo may be null.
class ProtocolDataPreparerImpl {
public:
    protocol::ProtocolData generateDataForCreatingProtocol(
        const protocol::DocumentInfo* documentInfo, engine::results::ValidationDocumentResponseDto response,
        const std::vector<engine::results::ValidationGroupDto>& groups) const;
};

}  // namespace mirt::protocol
