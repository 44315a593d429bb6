#pragma once

#include "dictionaries/AbstractCacheService.h"
#include "protocol/CheckCatalogue.h"

namespace mirt::protocol {

// The rule catalogue as the dictionary cache holds it.
class CacheCheckCatalogue : public CheckCatalogue {
public:
    explicit CacheCheckCatalogue(const ::mirt::dictionaries::AbstractCacheService& cache) : cache_(cache) {}

    // Query "DocumentsList" LIKE "%<name>%"; the cache answers in verification-code order.
    std::vector<CheckCatalogueRow> rowsForDocumentGroup(std::string_view groupName) const override;
    void requireRaschOpsChecks() const override;

private:
    const ::mirt::dictionaries::AbstractCacheService& cache_;
};

}  // namespace mirt::protocol
