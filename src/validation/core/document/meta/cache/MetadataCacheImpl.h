#pragma once

// The element-metadata cache of one block (a batch of persons, a page of registry
// persons, the contributions section): records loaded with one query, looked up by
// attribute name, position and parent id, and cleared below a person.

#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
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

// Equal and hashed over fieldName, position and parentId; idInDocument serves clearing.
struct MetadataKey {
    std::string fieldName;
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

struct MetadataKeyHash {
    std::size_t operator()(const MetadataKey& k) const;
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
    MetaRecord getXmlElementMetadata(const std::string& fieldName, std::int32_t position,
                                     std::optional<std::int64_t> parentId) const;
    // Removes every record below the element with that id; the element itself stays.
    void clear(std::int64_t parentId);

    std::size_t size() const;

private:
    void store(const ::xml::metadata::register_::dto::getAll::GetAllXmlElementMetadataResponseDto& answer);
    void clearLocked(std::int64_t parentId);

    struct Entry {
        const XmlElementMetadataDto* record = nullptr;
    };

    mutable std::mutex mutex_;
    std::unordered_map<MetadataKey, Entry, MetadataKeyHash> cacheStore_;
    // Keys by parent id in first-stored order, so clearing does not scan the whole cache.
    std::unordered_map<std::int64_t, std::vector<MetadataKey>> children_;
    std::vector<std::shared_ptr<const void>> owners_;
    common::logging::Logger log_{"mirt.validation.core.document.meta.cache.service.MetadataCacheImpl"};
};

}  // namespace validation::core::document::meta::cache
