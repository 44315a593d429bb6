#pragma once

#include "reading/ProcessFormatService.h"
#include "reading/AbstractProcessEfs1.h"
#include "formats/DocumentFormat.h"
#include "xml/XmlValidationService.h"

namespace mirt::reading {

// The reading service of one format: the schema check of the format's set, then the shared run over
// the format's readers and mappers. Holds no state of its own besides its format and its two
class ProcessEfs1FormatService final : public ProcessFormatService {
public:
    ProcessEfs1FormatService(formats::DocumentFormat format, const ::mirt::xml::XmlValidationService& validationService,
                             AbstractProcessEfs1& run)
        : format_(format), validationService_(validationService), run_(run) {}

    formats::DocumentFormat format() const { return format_; }

    std::int64_t processEfs1File(const platform::DocumentFile& document, const std::string& processId,
                                 const std::string& currentDocumentUuid, report::Report& report) override {
        return run_.processEfs1File(validationService_, format_, document.getInputStream(), processId,
                                    currentDocumentUuid, report);
    }

    std::unique_ptr<StartedWork> start(const platform::DocumentFile& document) override {
        auto check = run_.startEfs1File(validationService_, format_, document.getInputStream(), std::nullopt, &document);
        if (!check) return nullptr;
        return std::make_unique<Begun>(*this, document, std::move(check));
    }

private:
    // The schema check and the reads begun on a document, taken over by this service's run.
    class Begun final : public StartedWork {
    public:
        Begun(const ProcessEfs1FormatService& service, const platform::DocumentFile& document,
              std::unique_ptr<StartedCheck> check)
            : service_(service), document_(document), check_(std::move(check)) {}

        std::optional<std::optional<std::string>> recognitionCode() const override {
            return check_ ? check_->recognitionCode() : std::nullopt;
        }

        std::int64_t processEfs1File(const std::string& processId, const std::string& currentDocumentUuid,
                                     report::Report& report) override {
            // bytes the document took back since are not the ones the work read: it reads them again
            if (check_ && !check_->startedFor(service_.validationService_, service_.format_, document_.getInputStream()))
                check_.reset();
            if (!check_) document_.takeBack();
            return service_.run_.processEfs1File(service_.validationService_, service_.format_,
                                                 document_.getInputStream(), processId, currentDocumentUuid, report,
                                                 std::move(check_));
        }

    private:
        const ProcessEfs1FormatService& service_;
        const platform::DocumentFile& document_;
        std::unique_ptr<StartedCheck> check_;
    };

    formats::DocumentFormat format_;
    const ::mirt::xml::XmlValidationService& validationService_;
    AbstractProcessEfs1& run_;
};

}  // namespace mirt::reading
