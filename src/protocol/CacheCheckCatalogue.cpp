/*
 * Turns catalogue rows held by the dictionary cache into shared row lists, one list per group
 * name. A list is reused for as long as the cache hands back the same entry, so a caller can tell
 * an unchanged catalogue by comparing the pointers it gets.
 */
#include "protocol/CacheCheckCatalogue.h"

#include "dictionaries/DictionaryRecords.h"

#include <string>
#include <utility>

namespace mirt::protocol {

CheckCatalogueRows CacheCheckCatalogue::rowsForDocumentGroup(std::string_view groupName) const {
    using ::mirt::dictionaries::DictionaryVerificationCodes;
    ::mirt::dictionaries::Query query;
    query.field = "DocumentsList";
    query.operator_ = "LIKE";
    // appended in place: "%" + std::string(...) + "%" makes GCC 12 warn of an overlap it cannot have
    std::string pattern;
    pattern.reserve(groupName.size() + 2);
    pattern.append("%").append(groupName).append("%");
    query.value = std::move(pattern);
    query.useFulltext = false;
    query.isSystem = false;
    auto entry = cache_.getCollectionEntry(DictionaryVerificationCodes::dictionaryClass(), std::vector{query});
    // Taken after the cache has answered, so the lock covers only made_ and the conversion of the
    // records, which two threads then do not repeat for one entry.
    const std::lock_guard guard(lock_);
    auto made = made_.find(groupName);
    // Compared by identity, not content: made_ holds the old entry, so its address cannot come
    // back as that of a newer one.
    if (made != made_.end() && made->second.source == entry) return made->second.rows;
    const auto records =
        ::mirt::dictionaries::AbstractCacheService::recordsOf(*entry, DictionaryVerificationCodes::dictionaryClass());
    auto rows = std::make_shared<std::vector<CheckCatalogueRow>>();
    rows->reserve(records.size());
    for (const auto& record : records) {
        const auto& row = std::get<DictionaryVerificationCodes>(*record);
        rows->push_back({.verificationCode = row.verificationCode,
                         .condition = row.condition,
                         .group = row.group,
                         .documentList = row.documentList});
    }
    if (made == made_.end()) made = made_.emplace(std::string(groupName), Made{}).first;
    // Overwrites a stale list in place; whoever still holds the former rows keeps them alive
    // through the shared pointer.
    made->second = {.source = std::move(entry), .rows = std::move(rows)};
    return made->second.rows;
}

void CacheCheckCatalogue::requireRaschOpsChecks() const {
    cache_.getObjectCollection(::mirt::dictionaries::DictionaryDirchecksxmlRaschOPSSvedUpl::dictionaryClass());
}

}  // namespace mirt::protocol
