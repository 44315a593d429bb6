#pragma once

#include "dictionaries/AbstractCacheService.h"
#include "protocol/CheckCatalogue.h"

#include <map>
#include <mutex>
#include <string>

namespace mirt::protocol {

// The rule catalogue as the dictionary cache holds it.
class CacheCheckCatalogue : public CheckCatalogue {
public:
    explicit CacheCheckCatalogue(const ::mirt::dictionaries::AbstractCacheService& cache) : cache_(cache) {}

    // Query "DocumentsList" LIKE "%<name>%"; the cache answers in verification-code order. The
    // rows of a group are made once for the entry the cache answers them from, and answered again
    // while it holds that entry.
    CheckCatalogueRows rowsForDocumentGroup(std::string_view groupName) const override;
    void requireRaschOpsChecks() const override;

private:
    struct Made {
        std::shared_ptr<const ::mirt::dictionaries::CacheEntry> source;
        CheckCatalogueRows rows;
    };

    const ::mirt::dictionaries::AbstractCacheService& cache_;
    mutable std::mutex lock_;
    mutable std::map<std::string, Made, std::less<>> made_;
};

}  // namespace mirt::protocol
