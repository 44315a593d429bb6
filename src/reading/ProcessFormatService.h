#pragma once

#include "platform/DocumentFile.h"
#include "reading/AbstractProcessEfs1.h"
#include "formats/DocumentFormat.h"
#include "report/Report.h"
#include "xml/XmlValidationService.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace mirt::reading {

// The reading service of one report format: the schema check of the format's set, then the shared
// run over the format's readers and mappers, into `report`. Answers the report's id. Holds no state
// of its own besides its format, its schema set and the run.
class ProcessFormatService final {
public:
    ProcessFormatService(formats::DocumentFormat format, const ::mirt::xml::XmlValidationService& validationService,
                         AbstractProcessEfs1& run)
        : format_(format), validationService_(validationService), run_(run) {}

    formats::DocumentFormat format() const { return format_; }

    // The schema set is made ready first (restored at the first report of the format): a set that
    // cannot be made fails the check of the report, not as a report against its schema.
    std::int64_t processEfs1File(const platform::DocumentFile& document, const std::string& processId,
                                 const std::string& currentDocumentUuid, report::Report& report) {
        validationService_.ready();
        return run_.processEfs1File(validationService_, format_, document.getInputStream(), processId,
                                    currentDocumentUuid, report);
    }

    // Work on a report begun before its format is confirmed (the schema check and the reads):
    // nothing logged, nothing kept. Destruction stops it and waits for it.
    class StartedWork final {
    public:
        StartedWork(const ProcessFormatService& service, const platform::DocumentFile& document,
                    std::unique_ptr<StartedCheck> check)
            : service_(service), document_(document), check_(std::move(check)) {}

        // The recognition code of the report when the work read it (waiting for that), else empty:
        // then only the recognition pass knows.
        std::optional<std::optional<std::string>> recognitionCode() const {
            return check_ ? check_->recognitionCode() : std::nullopt;
        }

        // processEfs1File of the service that began the work, over the document it began on.
        std::int64_t processEfs1File(const std::string& processId, const std::string& currentDocumentUuid,
                                     report::Report& report) {
            // bytes the document took back since are not the ones the work read: it reads them again
            if (check_ &&
                !check_->startedFor(service_.validationService_, service_.format_, document_.getInputStream()))
                check_.reset();
            if (!check_) document_.takeBack();
            return service_.run_.processEfs1File(service_.validationService_, service_.format_,
                                                 document_.getInputStream(), processId, currentDocumentUuid, report,
                                                 std::move(check_));
        }

    private:
        const ProcessFormatService& service_;
        const platform::DocumentFile& document_;
        std::unique_ptr<StartedCheck> check_;
    };

    // Begins this service's work on the document ahead of processEfs1File; null when it cannot (a
    // format without built readers). The work may give the memory of bytes it has read back to the
    // document (DocumentFile::giveBackBefore): whatever reads the document otherwise while it lives,
    // or after it, takes them back first.
    // The schema set is made ready first, on the calling thread; a set that cannot be made throws.
    std::unique_ptr<StartedWork> start(const platform::DocumentFile& document) {
        validationService_.ready();
        auto check =
            run_.startEfs1File(validationService_, format_, document.getInputStream(), std::nullopt, &document);
        if (!check) return nullptr;
        return std::make_unique<StartedWork>(*this, document, std::move(check));
    }

private:
    formats::DocumentFormat format_;
    const ::mirt::xml::XmlValidationService& validationService_;
    AbstractProcessEfs1& run_;
};

}  // namespace mirt::reading
