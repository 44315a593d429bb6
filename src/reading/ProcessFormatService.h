#pragma once

#include "platform/DocumentFile.h"
#include "report/Report.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace mirt::reading {

// The reading service of one report format: the schema check of the format, then the report read
// into `report`. Answers the report's id.
class ProcessFormatService {
public:
    virtual ~ProcessFormatService() = default;
    virtual std::int64_t processEfs1File(const platform::DocumentFile& document, const std::string& processId,
                                         const std::string& currentDocumentUuid,
                                         report::Report& report) = 0;

    // Work on a report begun before its format is confirmed: nothing logged, nothing kept.
    // Destruction stops it and waits for it.
    class StartedWork {
    public:
        virtual ~StartedWork() = default;
        // The recognition code of the report when the work read it (waiting for that), else empty:
        // then only the recognition pass knows.
        virtual std::optional<std::optional<std::string>> recognitionCode() const { return std::nullopt; }
        // processEfs1File of the service that began the work, over the document it began on.
        virtual std::int64_t processEfs1File(const std::string& processId, const std::string& currentDocumentUuid,
                                             report::Report& report) = 0;
    };

    // Begins this service's work on the document ahead of processEfs1File; none by default. The
    // work may give the memory of bytes it has read back to the document (DocumentFile::giveBackBefore):
    // whatever reads the document otherwise while it lives, or after it, takes them back first.
    virtual std::unique_ptr<StartedWork> start(const platform::DocumentFile& /*document*/) {
        return nullptr;
    }
};

}  // namespace mirt::reading
