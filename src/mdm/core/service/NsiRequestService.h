#pragma once

#include "mdm/core/MdmGenerateBuilder.h"
#include "mdm/core/cache/CacheEntry.h"
#include "mdm/core/service/CacheSourcePort.h"

namespace mdm::core::service {

// Builds one cache entry for one request.
class NsiRequestService {
public:
    virtual ~NsiRequestService() = default;
    virtual cache::CacheEntry generateCache(const MdmGenerateBuilder& request) const = 0;
};

// Asks the source for the rows and shapes them by the request's flags:
// object map, value map, whole-dictionary "collection", grouped records or grouped values.
class NsiRequestServiceImpl final : public NsiRequestService {
public:
    explicit NsiRequestServiceImpl(const CacheSourcePort& source) : source_(source) {}
    cache::CacheEntry generateCache(const MdmGenerateBuilder& request) const override;

private:
    const CacheSourcePort& source_;
};

}  // namespace mdm::core::service
