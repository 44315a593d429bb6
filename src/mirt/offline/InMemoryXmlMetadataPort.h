#pragma once

#include "efs1/xml/engine/port/aggregate/XmlMetadataPort.h"
#include "mirt/offline/ReportInMemoryStorage.h"

namespace mirt::offline {

// Reading's metadata port: the positions go into the stored report's element positions.
class InMemoryXmlMetadataPort : public efs1::xml::engine::port::aggregate::XmlMetadataPort {
public:
    explicit InMemoryXmlMetadataPort(ReportInMemoryStorage& reportStorage) : reportStorage_(reportStorage) {}
    void saveMetadata(std::int64_t efs1Id, std::vector<::xml::metadata::ElementPosition> records) override {
        reportStorage_.saveMetadata(efs1Id, records);
    }

private:
    ReportInMemoryStorage& reportStorage_;
};

}  // namespace mirt::offline
