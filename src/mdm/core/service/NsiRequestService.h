#pragma once

#include "mdm/core/MdmGenerateBuilder.h"
#include "mdm/core/cache/CacheEntry.h"
#include "mdm/core/service/CacheSourcePort.h"

namespace mdm::core::service {

// Builds one cache entry for one request: asks the source for the rows and shapes them by the
// request's flags: object map, value map, whole-dictionary "collection", grouped records or
// grouped values.
class NsiRequestService {
public:
    explicit NsiRequestService(const CacheSourcePort& source) : source_(source) {}
    cache::CacheEntry generateCache(const MdmGenerateBuilder& request) const;

private:
    const CacheSourcePort& source_;
};

}  // namespace mdm::core::service
