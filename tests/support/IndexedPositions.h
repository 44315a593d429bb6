#pragma once

#include "model/ReportPositions.h"
#include "report/ElementPositionIndex.h"
#include "report/ElementPositions.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace mirt::testing {

// Element positions of records in their order, with their index, as reading hands over a report's.
struct IndexedPositions {
    explicit IndexedPositions(const std::vector<report::ElementPositions::Record>& records)
        : positions(std::make_shared<report::ElementPositions>()) {
        for (const auto& record : records) positions->append(record);
        index = std::make_shared<const report::ElementPositionIndex>(*positions, positions);
    }

    // As the views of the report with that id look them up.
    model::ReportPositions of(std::int64_t reportId) const { return {index.get(), reportId}; }

    std::shared_ptr<report::ElementPositions> positions;
    std::shared_ptr<const report::ElementPositionIndex> index;
};

}  // namespace mirt::testing
