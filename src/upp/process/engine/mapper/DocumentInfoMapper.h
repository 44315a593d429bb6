#pragma once

#include "efs1/register/dto/Efs1WithOssInfoDto.h"
#include "upp/process/engine/service/EfsDocumentInfo.h"

#include <optional>

namespace upp::process::engine::mapper {

// The stored report header to the document summary of the protocol stage. Stateless.
class DocumentInfoMapper {
public:
    // Absent for an absent header; formType is always "ЕФС-1". Takes the plain header as
    // well as its Efs1WithOssInfoDto variant, whose own fields it does not read.
    std::optional<service::EfsDocumentInfo> toDto(const efs1::register_::dto::Efs1Dto* header) const;
};

}  // namespace upp::process::engine::mapper
