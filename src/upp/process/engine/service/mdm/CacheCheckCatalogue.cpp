/*
 * Reads check rules from the dictionary cache by building a query and copying the matching records
 * into catalogue rows. The cache is held by reference and must outlive this object, and whatever
 * it throws reaches the caller.
 */
#include "upp/process/engine/service/mdm/CacheCheckCatalogue.h"

#include "mdm/core/dictionary/DictionaryRecords.h"

#include <string>
#include <utility>

namespace upp::process::engine::service::mdm {

std::vector<CheckCatalogueRow> CacheCheckCatalogue::rowsForDocumentGroup(std::string_view groupName) const {
    ::mdm::core::request::Query query;
    query.field = "DocumentsList";
    query.operator_ = "LIKE";
    // appended in place: "%" + std::string(...) + "%" makes GCC 12 warn of an overlap it cannot have
    std::string pattern;
    // Room for the name and its two wildcards, so "ABC" becomes "%ABC%" in one allocation at most.
    // An empty name gives "%%".
    pattern.reserve(groupName.size() + 2);
    pattern.append("%").append(groupName).append("%");
    query.value = std::move(pattern);
    query.useFulltext = false;
    query.isSystem = false;
    std::vector<CheckCatalogueRow> rows;
    for (const auto& row :
         cache_.getObjectCollection<::mdm::core::dictionary::DictionaryVerificationCodes>(std::vector{query}))
        rows.push_back({.verificationCode = row.verificationCode,
                        .condition = row.condition,
                        .group = row.group,
                        .documentList = row.documentList});
    return rows;
}

// The returned collection is dropped, so a caller learns of a problem only through an exception
// from the cache.
void CacheCheckCatalogue::requireRaschOpsChecks() const {
    cache_.getObjectCollection(::mdm::core::dictionary::DictionaryDirchecksxmlRaschOPSSvedUpl::dictionaryClass());
}

}  // namespace upp::process::engine::service::mdm
