#pragma once

#include <vector>

#include "mdm/core/MdmGenerateBuilder.h"

namespace mdm::core::cache {

// Supplies the set of requests the cache answers for (no two equal; order carries no meaning).
class AbstractCacheConfig {
public:
    virtual ~AbstractCacheConfig() = default;
    virtual std::vector<MdmGenerateBuilder> cacheConfig() const = 0;
};

}  // namespace mdm::core::cache
