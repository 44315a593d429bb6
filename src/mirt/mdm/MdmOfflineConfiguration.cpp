/*
 * Fills the dictionary cache first and inspects it second, since the warnings describe the filled
 * state.
 */
#include "mirt/mdm/MdmOfflineConfiguration.h"

#include "mirt/mdm/DictionaryBackedChecks.h"

namespace mirt::mdm {

void MdmCacheInitializer::afterSingletonsInstantiated() {
    mdmCacheService_.initCache();
    warnEmptyDictionaries(mdmCacheService_);
}

}  // namespace mirt::mdm
