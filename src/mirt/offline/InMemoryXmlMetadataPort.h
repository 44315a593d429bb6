#pragma once

#include "efs1/xml/engine/port/aggregate/XmlMetadataPort.h"
#include "mirt/offline/ReportInMemoryStorage.h"

namespace mirt::offline {

// Reading's metadata port: the positions and their index go to the stored report.
class InMemoryXmlMetadataPort : public efs1::xml::engine::port::aggregate::XmlMetadataPort {
public:
    explicit InMemoryXmlMetadataPort(ReportInMemoryStorage& reportStorage) : reportStorage_(reportStorage) {}
    void saveMetadata(std::shared_ptr<::xml::metadata::ElementPositions> positions,
                      std::shared_ptr<const ::xml::metadata::ElementPositionIndex> index) override {
        reportStorage_.saveMetadata(std::move(positions), std::move(index));
    }

private:
    ReportInMemoryStorage& reportStorage_;
};

}  // namespace mirt::offline
