#pragma once

#include "efs1/register/dto/Efs1WithOssInfoDto.h"
#include "upp/process/engine/service/EfsDocumentInfo.h"

#include <optional>

namespace upp::process::engine::mapper {

// The stored report header to the document summary of the protocol stage. Stateless.
class DocumentInfoMapper {
public:
    // Absent for an absent header; formType is always "ЕФС-1".
    std::optional<service::EfsDocumentInfo> toDto(const efs1::register_::dto::Efs1WithOssInfoDto* header) const;
};

}  // namespace upp::process::engine::mapper
