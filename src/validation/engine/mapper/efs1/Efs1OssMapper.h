#pragma once

// The stored contributions section into the validation model.

#include "efs1/register/dto/oss/OssDto.h"
#include "validation/core/document/efs1/structure/OssEfsModel.h"

namespace validation::engine::mapper::efs1 {

class Efs1OssMapper {
public:
    // Absent for an absent section.
    core::document::Ref<core::document::efs1::structure::OssEfs> toOss(
        const ::efs1::register_::dto::oss::OssDto* oss) const;
};

}  // namespace validation::engine::mapper::efs1
