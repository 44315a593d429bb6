#pragma once

#include "report/records/Efs1WithOssInfoDto.h"
#include "protocol/EfsDocumentInfo.h"

#include <optional>

namespace mirt::protocol {

// The stored report header to the document summary of the protocol stage. Stateless.
class DocumentInfoMapper {
public:
    // Absent for an absent header; formType is always "ЕФС-1". Takes the plain header as
    // well as its Efs1WithOssInfoDto variant, whose own fields it does not read.
    std::optional<protocol::EfsDocumentInfo> toDto(const report::records::Efs1Dto* header) const;
};

}  // namespace mirt::protocol
