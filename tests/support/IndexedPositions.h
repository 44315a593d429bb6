#pragma once

#include "validation/core/document/meta/ReportPositions.h"
#include "xml/metadata/ElementPositionIndex.h"
#include "xml/metadata/ElementPositions.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace mirt::testing {

// Element positions of records in their order, with their index, as reading hands over a report's.
struct IndexedPositions {
    explicit IndexedPositions(const std::vector<xml::metadata::ElementPositions::Record>& records)
        : positions(std::make_shared<xml::metadata::ElementPositions>()) {
        for (const auto& record : records) positions->append(record);
        index = std::make_shared<const xml::metadata::ElementPositionIndex>(*positions, positions);
    }

    // As the views of the report with that id look them up.
    validation::core::document::meta::ReportPositions of(std::int64_t reportId) const {
        return {index.get(), reportId};
    }

    std::shared_ptr<xml::metadata::ElementPositions> positions;
    std::shared_ptr<const xml::metadata::ElementPositionIndex> index;
};

}  // namespace mirt::testing
