/*
 * Builds the payment views and the root view and turns the elements they find into line/path
 * values. Each payment view extends its parent's path by one step, and its date accessor adds a
 * last step. Those lookups fail on a missing element, while the root lookups give an empty record,
 * which the mapper turns into a null pointer.
 */
#include "model/HeaderMetaImpl.h"

#include "model/OssMetaImpl.h"

namespace mirt::model {

using model::MetadataUtils;

PaymentOrderDsvMetaImpl::PaymentOrderDsvMetaImpl(const ReportPositions& p, const Mapper* m, std::int32_t position,
                                                 const model::Path& parentPath)
    : PathView(p, m, {}), position_(position), path_(parentPath) {
    // Set in the body because find() reads positions_, which the base constructor must fill first.
    own_ = find("paymentOrder", position);
    path_.push_back(MetadataUtils::getMetadataPathElement("paymentOrder", position));
}

Value PaymentOrderDsvMetaImpl::executionDate() const {
    // Works on a copy so that path_ stays the view's own path. For position 2 the result is dsv[2]
    // -> paymentOrder[2] -> paymentOrderExecutionDate[2].
    model::Path path = path_;
    path.push_back(MetadataUtils::getMetadataPathElement("paymentOrderExecutionDate", position_));
    return mapper_->toCoreMetaData(MetadataUtils::findOne(positions_, path));
}

RequisiteDsvMetaImpl::RequisiteDsvMetaImpl(const ReportPositions& p, const Mapper* m, std::int32_t position,
                                           const model::Path& parentPath)
    : PathView(p, m, {}), position_(position), path_(parentPath) {
    own_ = find("requisites", position);
    path_.push_back(MetadataUtils::getMetadataPathElement("requisites", position));
}

Value RequisiteDsvMetaImpl::date() const {
    model::Path path = path_;
    path.push_back(MetadataUtils::getMetadataPathElement("paymentOrderDate", position_));
    return mapper_->toCoreMetaData(MetadataUtils::findOne(positions_, path));
}

std::shared_ptr<Efs1MetaImpl> Efs1MetaImpl::create(const ReportPositions& positions, const Mapper* mapper) {
    return std::make_shared<Efs1MetaImpl>(
        positions, mapper, MetadataUtils::findOneFromRoots(positions, MetadataUtils::DEFAULT_POSITION, "efs1"));
}

Value Efs1MetaImpl::fillingDate() const {
    return mapper_->toCoreMetaData(
        MetadataUtils::findOneFromRoots(positions_, MetadataUtils::DEFAULT_POSITION, "fillingDate"));
}

std::unique_ptr<OssEfsMetaImpl> Efs1MetaImpl::oss() const {
    // ownId() throws when the root has no record, so this can fail on a view that create()
    // returned.
    return std::make_unique<OssEfsMetaImpl>(positions_, mapper_, ownId());
}

}  // namespace mirt::model
