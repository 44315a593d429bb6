/*
 * Does the lookups of the report root, the payment records and the registry persons. Payment
 * orders and requisites ask the service by a path that grows from one view to the next, while
 * registry persons are read from a cache. For those the order matters: a carrier view loads a
 * batch, person views are then made from it, and the cache is cleared through a person view. An
 * element that is not found becomes a view without a record or a null Value.
 */
#include "validation/core/document/efs1/metaImpl/HeaderMetaImpl.h"

#include <exception>

#include "common/logging/Logger.h"
#include "validation/core/document/efs1/metaImpl/OssMetaImpl.h"

namespace validation::core::document::efs1::metaImpl {

using utils::MetadataUtils;

// Carrier view: starts a new cache and has no record, so getLine(), getPath() and personFio()
// throw on it. parentId is the registry its batches are limited to.
ZlDsvMetaImpl::ZlDsvMetaImpl(const Service* service, std::int64_t reportId, const Mapper* mapper,
                             std::int32_t position, std::optional<std::int64_t> parentId)
    : CacheView(std::make_shared<MetadataCacheImpl>(), mapper, MetaRecord{}, position),
      service_(service),
      reportId_(reportId),
      parentId_(parentId) {}

// Person view: shares the carrier's cache and takes its record from it right here, so the batch
// holding this position must be loaded before. A later load does not fill in the record.
ZlDsvMetaImpl::ZlDsvMetaImpl(const ZlDsvMetaImpl& carrier, std::int32_t position)
    : CacheView(carrier.cache_, carrier.mapper_, carrier.cache_->getXmlElementMetadata("dsvZl", position, carrier.parentId_),
                position),
      service_(carrier.service_),
      reportId_(carrier.reportId_),
      parentId_(carrier.parentId_) {}

void ZlDsvMetaImpl::loadBatch(std::int32_t first, std::int32_t last) {
    // only the persons of this payment record's registry: every registry numbers its persons from 1
    cache_->loadListMetadata(*service_, reportId_, DocumentType::EFS1, first, last, "dsvZl", parentId_);
}

void ZlDsvMetaImpl::clearByIdInDoc() {
    // A carrier, or a person the cache did not hold, has no record and ends here, because the
    // clearing goes by the id in that record.
    if (!own_ || !own_.idInDocument())
        throw std::runtime_error(
            std::string("Перед очисткой кэша метаданных требуется получить их из регистра, метаданные: name  dsvZl") +
            ", parentId: " + (parentId_ ? std::to_string(*parentId_) : "null") +
            ", position: " + std::to_string(position_));
    cache_->clear(*own_.idInDocument());
}

PaymentOrderDsvMetaImpl::PaymentOrderDsvMetaImpl(const Service* s, std::int64_t id, const Mapper* m,
                                                 std::int32_t position, const utils::Path& parentPath)
    : PathView(s, id, m, {}), position_(position), path_(parentPath) {
    own_ = find("paymentOrder", position);
    // own_ was found by name and position alone; this path serves the value lookups and the
    // requisites view. For payment record 2 it reads dsv 2, paymentOrder 2.
    path_.push_back(MetadataUtils::getMetadataPathElement("paymentOrder", position));
}

Value PaymentOrderDsvMetaImpl::executionDate() const {
    // The path ties the search to this payment order; an empty answer becomes a null Value.
    return mapper_->toCoreMetaData(MetadataUtils::createAndExecuteRequestFindOneWithPath(
                                       *service_, reportId_, DocumentType::EFS1, path_, "paymentOrderExecutionDate",
                                       position_)
                                       );
}

RequisiteDsvMetaImpl::RequisiteDsvMetaImpl(const Service* s, std::int64_t id, const Mapper* m,
                                           std::int32_t position, const utils::Path& parentPath)
    : PathView(s, id, m, {}), position_(position), path_(parentPath) {
    own_ = find("requisites", position);
    // Third step of the path: for payment record 2 it now reads dsv 2, paymentOrder 2, requisites
    // 2.
    path_.push_back(MetadataUtils::getMetadataPathElement("requisites", position));
}

Value RequisiteDsvMetaImpl::date() const {
    return mapper_->toCoreMetaData(MetadataUtils::createAndExecuteRequestFindOneWithPath(
                                       *service_, reportId_, DocumentType::EFS1, path_, "paymentOrderDate", position_)
                                       );
}

std::shared_ptr<Efs1MetaImpl> Efs1MetaImpl::create(const Service* service, std::int64_t efsId, const Mapper* mapper) {
    static const common::logging::Logger log{"mirt.validation.core.document.efs1.metaImpl.Efs1MetaImpl"};
    try {
        auto own = MetadataUtils::createAndExecuteRequestFindOneFromRoots(*service, efsId, DocumentType::EFS1,
                                                                          MetadataUtils::DEFAULT_POSITION, "efs1");
        return std::make_shared<Efs1MetaImpl>(service, efsId, mapper, std::move(own));
    } catch (const std::exception& e) {
        // The cause goes to the log only; the caller gets a runtime_error with an empty message,
        // whether the lookup or the building of the view failed.
        log.error(e, "Ошибка при получении мета данных {} из агрегата!", "efs1");
        throw std::runtime_error("");
    }
}

Value Efs1MetaImpl::fillingDate() const {
    return mapper_->toCoreMetaData(MetadataUtils::createAndExecuteRequestFindOneFromRoots(
                                       *service_, reportId_, DocumentType::EFS1, MetadataUtils::DEFAULT_POSITION,
                                       "fillingDate")
                                       );
}

// Builds a new section view on every call; for a report without a root record ownId() throws
// first. The body stands here because the header only declares OssEfsMetaImpl.
std::unique_ptr<OssEfsMetaImpl> Efs1MetaImpl::oss() const {
    return std::make_unique<OssEfsMetaImpl>(service_, reportId_, mapper_, DocumentType::EFS1, ownId());
}

}  // namespace validation::core::document::efs1::metaImpl
