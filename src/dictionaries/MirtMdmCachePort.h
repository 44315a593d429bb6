#pragma once

#include "dictionaries/AbstractCacheService.h"
#include "dictionaries/MdmCachePort.h"

namespace mirt::dictionaries {

// The validation engine's dictionary lookups, forwarded unchanged to the dictionary cache.
// The dictionary is named as its record type names itself ("PolicyholderCategory"); a name
// that no embedded dictionary carries fails with std::invalid_argument.
class MirtMdmCachePort final : public ::mirt::dictionaries::MdmCachePort {
public:
    explicit MirtMdmCachePort(const ::mirt::dictionaries::AbstractCacheService& mdmCacheService)
        : mdmCacheService_(mdmCacheService) {}

    std::optional<std::string> get(std::string_view dictionary, std::string_view keyField, std::string_view resultField,
                                   std::string_view key) const override;

private:
    const ::mirt::dictionaries::AbstractCacheService& mdmCacheService_;
};

}  // namespace mirt::dictionaries
