#pragma once

#include "mdm/core/cache/AbstractCacheService.h"
#include "validation/engine/port/mdm/MdmCachePort.h"

namespace mirt::mdm {

// The validation engine's dictionary lookups, forwarded unchanged to the dictionary cache.
// The dictionary is named as its record type names itself ("PolicyholderCategory"); a name
// that no embedded dictionary carries fails with std::invalid_argument.
class MirtMdmCachePort final : public ::validation::engine::port::mdm::MdmCachePort {
public:
    explicit MirtMdmCachePort(const ::mdm::core::cache::AbstractCacheService& mdmCacheService)
        : mdmCacheService_(mdmCacheService) {}

    std::optional<std::string> get(std::string_view dictionary, std::string_view keyField,
                                   std::string_view resultField, std::string_view key) const override;

private:
    const ::mdm::core::cache::AbstractCacheService& mdmCacheService_;
};

}  // namespace mirt::mdm
