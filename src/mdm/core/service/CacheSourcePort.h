#pragma once

#include "mdm/core/MdmGenerateBuilder.h"
#include "mdm/core/cache/CacheEntry.h"

namespace mdm::core::service {

// Where the cache gets the rows of one request: filtered and ordered as the entry should see them.
class CacheSourcePort {
public:
    virtual ~CacheSourcePort() = default;
    virtual cache::RecordList getCache(const MdmGenerateBuilder& request) const = 0;
};

}  // namespace mdm::core::service
