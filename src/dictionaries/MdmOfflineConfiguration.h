#pragma once

#include "dictionaries/MdmCacheService.h"

namespace mirt::dictionaries {

// Start-up hook of the dictionary cache: run once on the main thread when every component exists.
class MdmCacheInitializer {
public:
    explicit MdmCacheInitializer(::mirt::dictionaries::MdmCacheService& mdmCacheService)
        : mdmCacheService_(mdmCacheService) {}

    // Fills the cache (failures propagate and end the start), then warns about empty dictionaries.
    void afterSingletonsInstantiated();

private:
    ::mirt::dictionaries::MdmCacheService& mdmCacheService_;
};

struct MdmOfflineConfiguration {
    static MdmCacheInitializer mdmCacheInitializer(::mirt::dictionaries::MdmCacheService& mdmCacheService) {
        return MdmCacheInitializer(mdmCacheService);
    }
};

}  // namespace mirt::dictionaries
