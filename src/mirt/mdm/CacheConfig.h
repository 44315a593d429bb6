#pragma once

#include <string_view>
#include <vector>

#include "mdm/core/cache/AbstractCacheConfig.h"

namespace mirt::mdm {

// The 13 configured dictionary cache requests.
class CacheConfig final : public ::mdm::core::cache::AbstractCacheConfig {
public:
    // A new set on every call.
    std::vector<::mdm::core::MdmGenerateBuilder> cacheConfig() const override;

    // The rule catalogue rows of one document type ("ЕФС-1"), ordered by "Code".
    static ::mdm::core::MdmGenerateBuilder buildIpuMdmGenerateBuilder(std::string_view documentType);
};

}  // namespace mirt::mdm
