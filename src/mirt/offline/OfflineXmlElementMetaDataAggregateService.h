#pragma once

#include "mirt/offline/ReportInMemoryStorage.h"
#include "xml/metadata/ElementPositionIndex.h"
#include "xml/metadata/register/XmlElementMetaDataAggregateService.h"

#include <memory>
#include <mutex>
#include <vector>

namespace mirt::offline {

// Element-metadata queries over the element positions of the stored report, through the index
// reading handed over with them; positions saved otherwise are indexed on the first query after
// they were saved, and again if more arrive; each query then costs time in proportion to its answer. Answers name entries of
// the positions through the index; the service keeps every index of the current report (and so
// the report) until another report is indexed, so entries stay valid for the whole check.
class OfflineXmlElementMetaDataAggregateService : public ::xml::metadata::register_::XmlElementMetaDataAggregateService {
public:
    using GetOneRequest = ::xml::metadata::register_::dto::getOne::GetOneXmlElementMetadataRequestDto;
    using GetOneResponse = ::xml::metadata::register_::dto::getOne::GetOneXmlElementMetadataResponseDto;
    using GetAllRequest = ::xml::metadata::register_::dto::getAll::GetAllXmlElementMetadataRequestDto;
    using GetAllResponse = ::xml::metadata::register_::dto::getAll::GetAllXmlElementMetadataResponseDto;
    using PageableRequest = ::xml::metadata::register_::dto::pagable::PageableGetAllXmlElementMetadataRequestDto;
    using ByPositionsRequest =
        ::xml::metadata::register_::dto::pagable::PageableGetAllXmlElementMetadataByPositionsRequestDto;
    using Index = ::xml::metadata::ElementPositionIndex;

    explicit OfflineXmlElementMetaDataAggregateService(const ReportInMemoryStorage& reportStorage);
    ~OfflineXmlElementMetaDataAggregateService() override;

    // Fails with common::IllegalStateException "Не найдены метаданные для aggregateId=..., documentType=..., path=...".
    GetOneResponse getOne(const GetOneRequest& request) const override;
    GetOneResponse getOneFromRoots(const GetOneRequest& request) const override;
    GetAllResponse getAll(const GetAllRequest& request) const override;
    GetAllResponse getAllPageable(const PageableRequest& request) const override;
    GetAllResponse getAllPageableByPositions(const ByPositionsRequest& request) const override;

private:
    // The index of the current report, or none without a report.
    std::shared_ptr<const Index> snapshot() const;

    const ReportInMemoryStorage& reportStorage_;
    mutable std::mutex mutex_;
    mutable std::weak_ptr<const InMemoryEfs1ReportState> indexedReport_;
    mutable std::shared_ptr<const Index> index_;
    // earlier indexes of the current report (built before more positions arrived)
    mutable std::vector<std::shared_ptr<const Index>> retired_;
};

}  // namespace mirt::offline
