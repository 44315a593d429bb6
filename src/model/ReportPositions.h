#pragma once

#include "model/MetaRecord.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::model {

// Raised by every look-up of an element under its parent that finds none.
class MetadataNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One step of an element path: the element's attribute name in the path table and its position.
struct PathStep {
    std::string name;
    std::int32_t position = 1;
};
using Path = std::vector<PathStep>;

// The element positions of the report under validation as its views look them up: through the
// index reading built over them (none: the report has no element positions), under the report's
// id. The report outlives every view and every record found.
struct ReportPositions {
    const ::mirt::report::ElementPositionIndex* index = nullptr;
    std::int64_t reportId = 0;

    // The element `name` at `position` under the element whose idInDocument is `parentId` (absent:
    // an element without parent), the last of them in document order. MetadataNotFoundException
    // "Не найдены мета данные с именем, позицией и parentId: <name>, <position>, <parentId>" when
    // there is none (an absent parent id written "null").
    MetaRecord child(std::string_view name, std::int32_t position, std::optional<std::int64_t> parentId) const;

    // The element of the path's last step (attribute name and position) whose ancestors carry the
    // earlier steps, outermost first (other ancestors may come between), the first of them in
    // document order; when no such element's ancestors match, the first element of the last step.
    // Nothing for an empty path or when no element has the last step's name and position.
    MetaRecord find(const Path& path) const;
};

}  // namespace mirt::model
