#pragma once

// The element-metadata cache of one block (a batch of persons, a page of registry
// persons, the contributions section): records loaded with one query, looked up by
// attribute name, position and parent id, and cleared below a person. Keys view the
// records' pooled names; clearing marks keys out of service instead of freeing them.

#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/enums/DocumentType.h"
#include "common/logging/Logger.h"
#include "validation/core/document/meta/MetaRecord.h"
#include "xml/metadata/register/XmlElementMetaDataAggregateService.h"

namespace validation::core::document::meta::cache {

// Raised by every lookup that misses.
class MetadataCacheNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Equal over fieldName, position and parentId; idInDocument serves clearing. The name views
// the pooled name of the stored record (or a literal), which outlives the cache.
struct MetadataKey {
    std::string_view fieldName;
    std::optional<std::int32_t> position;
    std::optional<std::int64_t> parentId;
    std::optional<std::int64_t> idInDocument;

    bool operator==(const MetadataKey& o) const {
        return fieldName == o.fieldName && position == o.position && parentId == o.parentId;
    }
    bool isChild(std::int64_t id) const { return parentId && *parentId == id; }
    // "MetadataKey(fieldName=.., position=.., parentId=.., idInDocument=..)"
    std::string toString() const;
};

class MetadataCacheImpl {
public:
    using Service = ::xml::metadata::register_::XmlElementMetaDataAggregateService;

    // The element at [(name, position)] and all its descendants.
    void loadMetadata(const Service& service, std::int64_t aggregateId, common::enums::DocumentType documentType,
                      std::int32_t position, const std::string& name);
    // The elements `name` at firstPosition..lastPosition with all their descendants; with parentId
    // only those under that element.
    void loadListMetadata(const Service& service, std::int64_t aggregateId, common::enums::DocumentType documentType,
                          std::int32_t firstPosition, std::int32_t lastPosition, const std::string& name,
                          std::optional<std::int64_t> parentId = std::nullopt);
    // The elements "ZL" at the positions with their descendants down to the depth.
    void loadListMetadata(const Service& service, std::int64_t aggregateId, common::enums::DocumentType documentType,
                          const std::vector<std::int32_t>& positions, std::int32_t deepLevel = 1);

    // MetadataCacheNotFoundException when nothing is cached under the key.
    MetaRecord getXmlElementMetadata(std::string_view fieldName, std::int32_t position,
                                     std::optional<std::int64_t> parentId) const;
    // Removes every record below the element with that id; the element itself stays.
    void clear(std::int64_t parentId);

    std::size_t size() const;

private:
    static constexpr std::uint32_t NONE = 0xFFFFFFFFu;

    // One key ever stored, in store order. A cleared key stays here, out of service, and
    // comes back with its key's next record.
    struct Entry {
        MetadataKey key;
        const XmlElementMetadataDto* record = nullptr;
        std::uint32_t nextSibling = NONE;  // the next key under the same parent, in store order
        bool live = false;
    };
    // The keys under one parent id, first-stored first; emptied by clearing the parent.
    struct Children {
        std::int64_t parentId = 0;
        std::uint32_t first = NONE;
        std::uint32_t last = NONE;
    };

    void store(const ::xml::metadata::register_::dto::getAll::GetAllXmlElementMetadataResponseDto& answer);
    void clearLocked(std::int64_t parentId);
    std::uint32_t find(const MetadataKey& key) const;
    std::uint32_t findChildren(std::int64_t parentId) const;
    void addChild(std::int64_t parentId, std::uint32_t entry);
    void growKeys();
    void growParents();

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    std::vector<Children> children_;
    // Open-addressed indexes: entry + 1 (0 free) by key, children + 1 by parent id.
    std::vector<std::uint32_t> keySlots_;
    std::vector<std::uint32_t> parentSlots_;
    std::size_t live_ = 0;
    std::vector<std::shared_ptr<const void>> owners_;
    common::logging::Logger log_{"mirt.validation.core.document.meta.cache.service.MetadataCacheImpl"};
};

}  // namespace validation::core::document::meta::cache
