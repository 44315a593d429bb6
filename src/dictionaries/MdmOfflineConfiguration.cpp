/*
 * Fills the dictionary cache before the empty-dictionary check, which is handed the same service.
 */
#include "dictionaries/MdmOfflineConfiguration.h"

#include "dictionaries/DictionaryBackedChecks.h"

namespace mirt::dictionaries {

void MdmCacheInitializer::afterSingletonsInstantiated() {
    mdmCacheService_.initCache();
    warnEmptyDictionaries(mdmCacheService_);
}

}  // namespace mirt::dictionaries
