#pragma once

#include "dictionaries/MdmCacheService.h"
#include "dictionaries/DictionaryJsonReader.h"
#include "dictionaries/NsiRequestService.h"
#include "dictionaries/CacheConfig.h"
#include "dictionaries/CacheSourceOfflinePort.h"
#include "dictionaries/JsonLoader.h"

#include <utility>

namespace mirt::testing {

// The dictionary cache of the checker over the embedded dictionary files (or the files a finder
// gives), wired as at start-up and not filled yet.
struct DictionaryCacheStack {
    explicit DictionaryCacheStack(dictionaries::JsonLoader::ResourceFinder finder = {}, bool isUpdatedCache = false)
        : loader(reader, std::move(finder)), cache(nsi, config, "0 0 21 * * *", isUpdatedCache) {}

    static inline const ::mirt::dictionaries::DictionaryJsonReader reader{};
    dictionaries::JsonLoader loader;
    dictionaries::CacheSourceOfflinePort source{loader};
    ::mirt::dictionaries::NsiRequestService nsi{source};
    dictionaries::CacheConfig config;
    ::mirt::dictionaries::MdmCacheService cache;
};

}  // namespace mirt::testing
