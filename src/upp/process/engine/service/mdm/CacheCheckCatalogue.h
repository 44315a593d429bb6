#pragma once

#include "mdm/core/cache/AbstractCacheService.h"
#include "upp/process/engine/service/CheckCatalogue.h"

namespace upp::process::engine::service::mdm {

// The rule catalogue as the dictionary cache holds it.
class CacheCheckCatalogue : public CheckCatalogue {
public:
    explicit CacheCheckCatalogue(const ::mdm::core::cache::AbstractCacheService& cache) : cache_(cache) {}

    // Query "DocumentsList" LIKE "%<name>%"; the cache answers in verification-code order.
    std::vector<CheckCatalogueRow> rowsForDocumentGroup(std::string_view groupName) const override;
    void requireRaschOpsChecks() const override;

private:
    const ::mdm::core::cache::AbstractCacheService& cache_;
};

}  // namespace upp::process::engine::service::mdm
