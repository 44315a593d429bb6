#pragma once

#include "dictionaries/MdmGenerateBuilder.h"
#include "dictionaries/CacheEntry.h"
#include "dictionaries/CacheSourcePort.h"

namespace mirt::dictionaries {

// Builds one cache entry for one request: asks the source for the rows and shapes them by the
// request's flags: object map, value map, whole-dictionary "collection", grouped records or
// grouped values.
class NsiRequestService {
public:
    explicit NsiRequestService(const CacheSourcePort& source) : source_(source) {}
    dictionaries::CacheEntry generateCache(const MdmGenerateBuilder& request) const;

private:
    const CacheSourcePort& source_;
};

}  // namespace mirt::dictionaries
