#include "protocol/CacheCheckCatalogue.h"

#include "dictionaries/DictionaryRecords.h"

#include <string>
#include <utility>

namespace mirt::protocol {

std::vector<CheckCatalogueRow> CacheCheckCatalogue::rowsForDocumentGroup(std::string_view groupName) const {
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
    std::vector<CheckCatalogueRow> rows;
    for (const auto& row :
         cache_.getObjectCollection<::mirt::dictionaries::DictionaryVerificationCodes>(std::vector{query}))
        rows.push_back({.verificationCode = row.verificationCode,
                        .condition = row.condition,
                        .group = row.group,
                        .documentList = row.documentList});
    return rows;
}

void CacheCheckCatalogue::requireRaschOpsChecks() const {
    cache_.getObjectCollection(::mirt::dictionaries::DictionaryDirchecksxmlRaschOPSSvedUpl::dictionaryClass());
}

}  // namespace mirt::protocol
