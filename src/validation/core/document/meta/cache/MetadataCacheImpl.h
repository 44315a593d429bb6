#pragma once

// The element-metadata cache of one block (a batch of persons, a page of registry
// persons, the contributions section): elements loaded with one query, looked up by
// attribute name, position and parent id, and cleared below a person. The elements stay in
// the report's positions, shared by every block; a cache only names the ones it holds.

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
    using Index = ::xml::metadata::ElementPositionIndex;

    // Entries [begin, end) of the positions.
    struct Span {
        std::uint32_t begin;
        std::uint32_t end;
    };

    void store(const ::xml::metadata::register_::dto::getAll::GetAllXmlElementMetadataResponseDto& answer);
    void remember(std::int64_t aggregateId, common::enums::DocumentType documentType);
    bool visible(std::uint32_t entry) const;
    // The sorted entries as spans; adds them to or takes them from the cached ones.
    static std::vector<Span> spans(const std::vector<std::uint32_t>& entries);
    void add(const std::vector<Span>& more);
    void remove(const std::vector<Span>& gone);
    void collectBelow(std::int64_t parentId, std::vector<std::uint32_t>& out, int level) const;

    // The cache holds no copies: it names the entries of the report's positions that its loads
    // brought in and clearing did not take out, as sorted disjoint spans, and looks keys up in
    // the index of the latest load.
    mutable std::mutex mutex_;
    std::shared_ptr<const Index> index_;
    std::int64_t aggregateId_ = Index::ABSENT;
    std::int64_t documentType_ = Index::ABSENT;
    std::vector<Span> cached_;
    common::logging::Logger log_{"mirt.validation.core.document.meta.cache.service.MetadataCacheImpl"};
};

}  // namespace validation::core::document::meta::cache
