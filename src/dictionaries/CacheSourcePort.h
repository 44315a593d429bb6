#pragma once

#include "dictionaries/MdmGenerateBuilder.h"
#include "dictionaries/CacheEntry.h"

namespace mirt::dictionaries {

// Where the cache gets the rows of one request: filtered and ordered as the entry should see them.
class CacheSourcePort {
public:
    virtual ~CacheSourcePort() = default;
    virtual dictionaries::RecordList getCache(const MdmGenerateBuilder& request) const = 0;
};

}  // namespace mirt::dictionaries
