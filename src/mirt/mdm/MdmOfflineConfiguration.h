#pragma once

#include "mdm/core/cache/MdmCacheService.h"

namespace mirt::mdm {

// Start-up hook of the dictionary cache: run once on the main thread when every component exists.
class MdmCacheInitializer {
public:
    explicit MdmCacheInitializer(::mdm::core::cache::MdmCacheService& mdmCacheService)
        : mdmCacheService_(mdmCacheService) {}

    // Fills the cache (failures propagate and end the start), then warns about empty dictionaries.
    void afterSingletonsInstantiated();

private:
    ::mdm::core::cache::MdmCacheService& mdmCacheService_;
};

struct MdmOfflineConfiguration {
    static MdmCacheInitializer mdmCacheInitializer(::mdm::core::cache::MdmCacheService& mdmCacheService) {
        return MdmCacheInitializer(mdmCacheService);
    }
};

}  // namespace mirt::mdm
