#pragma once

// Common ground of the element-metadata views: a view holds the record of its own
// element and answers its line and path; cache views look their children up in the
// block's cache under their own record's id, path views ask the aggregate service.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/enums/DocumentType.h"
#include "validation/core/document/DocumentElementMetadata.h"
#include "validation/core/document/meta/cache/MetadataCacheImpl.h"
#include "validation/core/document/utils/MetadataUtils.h"
#include "validation/core/document/efs1/metaImpl/Efs1MetadataMapper.h"

namespace validation::core::document::efs1::metaImpl {

using meta::MetaRecord;
using meta::cache::MetadataCacheImpl;
using Mapper = engine::mapper::efs1::Efs1MetadataMapper;
using Service = utils::Service;
using Value = std::shared_ptr<const DocumentElementMetadataImpl>;
using common::enums::DocumentType;

class MetaView : public DocumentElementMetadata {
public:
    // Both fail without a message when the view has no own record.
    std::optional<std::int64_t> getLine() const override { return own().line(); }
    std::string getPath() const override { return own().path().value_or(std::string{}); }
    const MetaRecord& record() const { return own_; }

protected:
    MetaView() = default;
    explicit MetaView(MetaRecord own) : own_(std::move(own)) {}
    const MetaRecord& own() const {
        if (!own_) throw std::runtime_error("");
        return own_;
    }
    std::optional<std::int64_t> ownId() const { return own().idInDocument(); }

    MetaRecord own_;
};

// Views that read the cache of their block.
class CacheView : public MetaView {
public:
    const std::shared_ptr<MetadataCacheImpl>& cache() const { return cache_; }
    const Mapper* mapper() const { return mapper_; }
    std::int32_t viewPosition() const { return position_; }

protected:
    CacheView(std::shared_ptr<MetadataCacheImpl> cache, const Mapper* mapper, MetaRecord own, std::int32_t position)
        : MetaView(std::move(own)), cache_(std::move(cache)), mapper_(mapper), position_(position) {}
    // Looks up the own element under the parent.
    CacheView(std::shared_ptr<MetadataCacheImpl> cache, const Mapper* mapper, std::string_view name,
              std::int32_t position, std::optional<std::int64_t> parentId)
        : CacheView(cache, mapper, cache->getXmlElementMetadata(name, position, parentId), position) {}

    MetaRecord child(std::string_view name, std::int32_t position) const {
        return cache_->getXmlElementMetadata(name, position, ownId());
    }
    Value value(std::string_view name, std::int32_t position) const {
        return mapper_->toCoreMetaData(child(name, position));
    }
    Value value(std::string_view name) const { return value(name, position_); }

    std::shared_ptr<MetadataCacheImpl> cache_;
    const Mapper* mapper_ = nullptr;
    std::int32_t position_ = utils::MetadataUtils::DEFAULT_POSITION;
};

// Views that find their elements by path.
class PathView : public MetaView {
public:
    const Service* service() const { return service_; }
    std::int64_t reportId() const { return reportId_; }
    const Mapper* mapper() const { return mapper_; }

protected:
    PathView(const Service* service, std::int64_t reportId, const Mapper* mapper, MetaRecord own)
        : MetaView(std::move(own)), service_(service), reportId_(reportId), mapper_(mapper) {}

    MetaRecord find(const std::string& name, std::int32_t position) const {
        return utils::MetadataUtils::createAndExecuteRequestFindOne(*service_, reportId_, DocumentType::EFS1, position,
                                                                    name);
    }
    Value value(const std::string& name, std::int32_t position = utils::MetadataUtils::DEFAULT_POSITION) const {
        return mapper_->toCoreMetaData(find(name, position));
    }

    const Service* service_ = nullptr;
    std::int64_t reportId_ = 0;
    const Mapper* mapper_ = nullptr;
};

}  // namespace validation::core::document::efs1::metaImpl
