#pragma once

// Element paths, and the look-ups by path of the report's elements: a look-up that must find its
// element fails logged, as a runtime failure nesting the reason.

#include <cstdint>
#include <string>

#include "model/ReportPositions.h"

namespace mirt::model {

using PathElement = model::PathStep;
using Path = model::Path;
using model::ReportPositions;

struct MetadataUtils {
    static constexpr std::int32_t DEFAULT_POSITION = 1;

    static PathElement getMetadataPathElement(const std::string& name, std::int32_t position);
    static Path getMetadataPathElementCollection(const std::string& name, std::int32_t position);

    // The element at the path (ReportPositions::find). None: logged at ERROR, then a runtime
    // failure nesting mirt::values::IllegalStateException
    // "Не найдены метаданные для aggregateId=<report>, documentType=11, path=<name>[<position>] -> ...".
    static model::MetaRecord findOne(const ReportPositions& positions, const Path& path);
    // The element at the one-step path, or nothing.
    static model::MetaRecord findOneFromRoots(const ReportPositions& positions, std::int32_t position,
                                              const std::string& name);
};

}  // namespace mirt::model
