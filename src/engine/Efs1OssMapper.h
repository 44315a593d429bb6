#pragma once

// The stored contributions section into the validation model.

#include "report/records/OssDto.h"
#include "model/OssEfsModel.h"

namespace mirt::engine {

class Efs1OssMapper {
public:
    // Absent for an absent section.
    model::Ref<model::OssEfs> toOss(const ::mirt::report::records::OssDto* oss) const;
};

}  // namespace mirt::engine
