#pragma once

#include "upp/process/engine/service/ProtocolDataPreparer.h"

namespace mirt::process {

// Offline implementation of the protocol-data port: employer data, person count and the
// document id from the document response.
class ProtocolDataPreparerImpl : public upp::process::engine::service::ProtocolDataPreparer {
public:
    upp::process::engine::service::ProtocolData generateDataForCreatingProtocol(
        const upp::process::engine::service::DocumentInfo* documentInfo,
        const upp::register_::dto::response::ValidationDocumentResponseDto& response,
        const std::vector<upp::register_::dto::ValidationGroupDto>& groups) const override;
};

}  // namespace mirt::process
