#pragma once

#include <vector>

#include "dictionaries/MdmGenerateBuilder.h"

namespace mirt::dictionaries {

// Supplies the set of requests the cache answers for (no two equal; order carries no meaning).
class AbstractCacheConfig {
public:
    virtual ~AbstractCacheConfig() = default;
    virtual std::vector<MdmGenerateBuilder> cacheConfig() const = 0;
};

}  // namespace mirt::dictionaries
