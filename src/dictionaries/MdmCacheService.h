#pragma once

#include <memory>
#include <string>

#include "dictionaries/AbstractCacheConfig.h"
#include "dictionaries/AbstractCacheService.h"
#include "dictionaries/CacheRefreshScheduler.h"

namespace mirt::dictionaries {

// The eager cache: every configured entry is built at start (initCache); a request that
// is not configured is refused. The refresh schedule starts with the service.
class MdmCacheService final : public AbstractCacheService {
public:
    // cacheTtl: the setting tlk-mdm.cache-ttl (six-field cron, "0 0 21 * * *");
    // isUpdatedCache: the setting tlk-mdm.updated. A malformed cron throws std::invalid_argument; memory
    // that runs out as the refresh is set up costs the refresh alone (CacheRefreshScheduler).
    MdmCacheService(const dictionaries::NsiRequestService& nsiRequestService, const AbstractCacheConfig& cacheConfig,
                    const std::string& cacheTtl, bool isUpdatedCache);
    ~MdmCacheService() override;

    // Start-up fill on the calling thread; a failure leaves the cache as it was and propagates.
    void initCache();
    std::vector<MdmGenerateBuilder> cacheConfig() const override;
    void checkCache(const MdmGenerateBuilder& request) const override;

private:
    const AbstractCacheConfig& abstractCacheConfig_;
    // in place, no allocation of its own that could fail the start; last: stopped first
    CacheRefreshScheduler scheduler_;
};

}  // namespace mirt::dictionaries
