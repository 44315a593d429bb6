#pragma once

#include "common/file/DocumentFile.h"
#include "common/time/DateTime.h"

#include <cstdint>
#include <string>

namespace efs1::xml::engine::process {

// The reading service of one report format: the schema check of the format, then the report read
// into the store. Answers the stored report's id.
class ProcessFormatService {
public:
    virtual ~ProcessFormatService() = default;
    virtual std::int64_t processEfs1File(const common::file::DocumentFile& document, const std::string& processId,
                                         const std::string& currentDocumentUuid, std::int64_t uppId,
                                         const common::time::OffsetDateTime& applicationDate, bool isDraft,
                                         const std::string& regNumberOfAppeal,
                                         const common::time::OffsetDateTime& registrationDate) = 0;
};

}  // namespace efs1::xml::engine::process
