#pragma once

#include "xml/metadata/ElementPositionIndex.h"
#include "xml/metadata/ElementPositions.h"

#include <memory>

namespace efs1::xml::engine::port::aggregate {

// How reading hands the element positions of the stored report to it, once, with their index.
class XmlMetadataPort {
public:
    virtual ~XmlMetadataPort() = default;
    virtual void saveMetadata(std::shared_ptr<::xml::metadata::ElementPositions> positions,
                              std::shared_ptr<const ::xml::metadata::ElementPositionIndex> index) = 0;
};

}  // namespace efs1::xml::engine::port::aggregate
