#pragma once

#include "xml/metadata/ElementPositions.h"

#include <vector>

namespace efs1::xml::engine::port::aggregate {

// How reading saves the element positions of the report with that id, one call per batch.
class XmlMetadataPort {
public:
    virtual ~XmlMetadataPort() = default;
    virtual void saveMetadata(std::int64_t efs1Id, std::vector<::xml::metadata::ElementPosition> records) = 0;
};

}  // namespace efs1::xml::engine::port::aggregate
