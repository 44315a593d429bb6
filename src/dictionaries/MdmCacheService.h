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
    // isUpdatedCache: the setting tlk-mdm.updated. A malformed cron throws std::invalid_argument.
    MdmCacheService(const dictionaries::NsiRequestService& nsiRequestService, const AbstractCacheConfig& cacheConfig,
                    const std::string& cacheTtl, bool isUpdatedCache);
    ~MdmCacheService() override;

    // Start-up fill on the calling thread; a failure leaves the cache as it was and propagates.
    void initCache();
    // Builds the start-up fill's entries on a thread of its own from now on (nothing is logged
    // there): initCache then logs as always and takes them when every one was built, and builds
    // them itself otherwise (so that a failure is met, and logged, in its place).
    void prepareInitCache();

    std::vector<MdmGenerateBuilder> cacheConfig() const override;
    void checkCache(const MdmGenerateBuilder& request) const override;

private:
    struct PreparedFill;

    const AbstractCacheConfig& abstractCacheConfig_;
    std::unique_ptr<PreparedFill> prepared_;            // the start-up fill built ahead
    std::unique_ptr<CacheRefreshScheduler> scheduler_;  // last: stopped first
};

}  // namespace mirt::dictionaries
