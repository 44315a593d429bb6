/*
 * Sets up person views over a shared metadata cache and fills or empties that cache. The carrier
 * constructor creates the cache, loadBatch fills it through the service, and cloneAndOffset then
 * yields a view of one person on the same cache. Loading must come first, because a lookup that
 * finds nothing throws.
 */
#include "validation/core/document/efs1/metaImpl/PersonMetaImpl.h"

namespace validation::core::document::efs1::metaImpl {

namespace {

std::string clearFailure(const char* name, std::optional<std::int64_t> parentId, std::int32_t position) {
    return std::string("Перед очисткой кэша метаданных требуется получить их из регистра, метаданные: name  ") + name +
           ", parentId: " + (parentId ? std::to_string(*parentId) : "null") + ", position: " + std::to_string(position);
}

}  // namespace

ZlEfsMetaImpl::ZlEfsMetaImpl(const Service* service, std::int64_t reportId, const Mapper* mapper,
                             std::int32_t position, utils::Path path, std::optional<std::int64_t> parentId)
    : CacheView(std::make_shared<MetadataCacheImpl>(), mapper, MetaRecord{}, position),
      service_(service),
      reportId_(reportId),
      path_(std::move(path)),
      parentId_(parentId) {}

// Copying source.cache_ shares the cache, so records loaded through the carrier later are seen
// here too.
ZlEfsMetaImpl::ZlEfsMetaImpl(const ZlEfsMetaImpl& source, MetaRecord own, std::int32_t position)
    : CacheView(source.cache_, source.mapper_, std::move(own), position),
      service_(source.service_),
      reportId_(source.reportId_),
      path_(source.path_),
      parentId_(source.parentId_) {}

void ZlEfsMetaImpl::loadBatch(std::int32_t first, std::int32_t last) {
    cache_->loadListMetadata(*service_, reportId_, DocumentType::EFS1, first, last, "ZL");
}

void ZlEfsMetaImpl::loadBatch(const std::vector<std::int32_t>& positions, std::int32_t depth) {
    cache_->loadListMetadata(*service_, reportId_, DocumentType::EFS1, positions, depth);
}

ZlEfsMetaImpl ZlEfsMetaImpl::cloneAndOffset(std::int32_t position) const {
    // The carrier's parentId_ is part of the key: persons are found as children of that parent, by
    // position.
    return ZlEfsMetaImpl(*this, cache_->getXmlElementMetadata("ZL", position, parentId_), position);
}

void ZlEfsMetaImpl::clearByIdInDoc() {
    // Without an id of its own the view has no subtree to name, so a carrier view ends here.
    if (!own_ || !own_.idInDocument()) throw std::runtime_error(clearFailure("ZL", parentId_, position_));
    cache_->clear(*own_.idInDocument());
}

}  // namespace validation::core::document::efs1::metaImpl
