#include "upp/process/engine/service/mdm/CacheCheckCatalogue.h"

#include "mdm/core/dictionary/DictionaryRecords.h"

namespace upp::process::engine::service::mdm {

std::vector<CheckCatalogueRow> CacheCheckCatalogue::rowsForDocumentGroup(std::string_view groupName) const {
    ::mdm::core::request::Query query;
    query.field = "DocumentsList";
    query.operator_ = "LIKE";
    query.value = "%" + std::string(groupName) + "%";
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

void CacheCheckCatalogue::requireRaschOpsChecks() const {
    cache_.getObjectCollection(::mdm::core::dictionary::DictionaryDirchecksxmlRaschOPSSvedUpl::dictionaryClass());
}

}  // namespace upp::process::engine::service::mdm
