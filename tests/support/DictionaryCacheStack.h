#pragma once

#include "mdm/core/cache/MdmCacheService.h"
#include "mdm/core/dictionary/DictionaryJsonReader.h"
#include "mdm/core/service/NsiRequestService.h"
#include "mirt/mdm/CacheConfig.h"
#include "mirt/mdm/CacheSourceOfflinePort.h"
#include "mirt/mdm/JsonLoader.h"

#include <utility>

namespace mirt::testing {

// The dictionary cache of the checker over the embedded dictionary files (or the files a finder
// gives), wired as at start-up and not filled yet.
struct DictionaryCacheStack {
    explicit DictionaryCacheStack(mirt::mdm::JsonLoader::ResourceFinder finder = {}, bool isUpdatedCache = false)
        : loader(reader, std::move(finder)), cache(nsi, config, "0 0 21 * * *", isUpdatedCache) {}

    static inline const ::mdm::core::dictionary::DictionaryJsonReader reader{};
    mirt::mdm::JsonLoader loader;
    mirt::mdm::CacheSourceOfflinePort source{loader};
    ::mdm::core::service::NsiRequestService nsi{source};
    mirt::mdm::CacheConfig config;
    ::mdm::core::cache::MdmCacheService cache;
};

}  // namespace mirt::testing
