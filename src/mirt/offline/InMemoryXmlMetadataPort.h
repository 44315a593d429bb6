#pragma once

#include "efs1/xml/engine/port/aggregate/XmlMetadataPort.h"
#include "mirt/offline/ReportInMemoryStorage.h"

namespace mirt::offline {

// Reading's metadata port: the records go into the stored report unchanged.
class InMemoryXmlMetadataPort : public efs1::xml::engine::port::aggregate::XmlMetadataPort {
public:
    explicit InMemoryXmlMetadataPort(ReportInMemoryStorage& reportStorage) : reportStorage_(reportStorage) {}
    void saveMetadata(std::vector<::xml::metadata::register_::dto::XmlElementMetadataDto> records) override {
        reportStorage_.saveMetadata(std::move(records));
    }

private:
    ReportInMemoryStorage& reportStorage_;
};

}  // namespace mirt::offline
