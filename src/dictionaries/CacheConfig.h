#pragma once

#include <string_view>
#include <vector>

#include "dictionaries/AbstractCacheConfig.h"

namespace mirt::dictionaries {

// The 13 configured dictionary cache requests.
class CacheConfig final : public ::mirt::dictionaries::AbstractCacheConfig {
public:
    // A new set on every call.
    std::vector<::mirt::dictionaries::MdmGenerateBuilder> cacheConfig() const override;

    // The rule catalogue rows of one document type ("ЕФС-1"), ordered by "Code".
    static ::mirt::dictionaries::MdmGenerateBuilder buildIpuMdmGenerateBuilder(std::string_view documentType);
};

}  // namespace mirt::dictionaries
