#pragma once

#include "efs1/xml/engine/process/ProcessFormatService.h"
#include "efs1/xml/engine/process/parsingByFormat/AbstractProcessEfs1.h"
#include "efs1/xml/engine/xml/DocumentFormat.h"
#include "xml/parse/XmlValidationService.h"

namespace efs1::xml::engine::process::parsingByFormat {

// The reading service of one format: the schema check of the format's set, then the shared run over
// the format's readers and mappers. Holds no state of its own besides its format and its two
class ProcessEfs1FormatService final : public ProcessFormatService {
public:
    ProcessEfs1FormatService(xml::DocumentFormat format, const ::xml::parse::XmlValidationService& validationService,
                             AbstractProcessEfs1& run)
        : format_(format), validationService_(validationService), run_(run) {}

    xml::DocumentFormat format() const { return format_; }

    std::int64_t processEfs1File(const common::file::DocumentFile& document, const std::string& processId,
                                 const std::string& currentDocumentUuid, efs1::register_::Report& report) override {
        return run_.processEfs1File(validationService_, format_, document.getInputStream(), processId,
                                    currentDocumentUuid, report);
    }

    std::unique_ptr<StartedWork> start(const common::file::DocumentFile& document) override {
        auto check = run_.startEfs1File(validationService_, format_, document.getInputStream(), std::nullopt, &document);
        if (!check) return nullptr;
        return std::make_unique<Begun>(*this, document, std::move(check));
    }

private:
    // The schema check and the reads begun on a document, taken over by this service's run.
    class Begun final : public StartedWork {
    public:
        Begun(const ProcessEfs1FormatService& service, const common::file::DocumentFile& document,
              std::unique_ptr<StartedCheck> check)
            : service_(service), document_(document), check_(std::move(check)) {}

        std::optional<std::optional<std::string>> recognitionCode() const override {
            return check_ ? check_->recognitionCode() : std::nullopt;
        }

        std::int64_t processEfs1File(const std::string& processId, const std::string& currentDocumentUuid,
                                     efs1::register_::Report& report) override {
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
        const common::file::DocumentFile& document_;
        std::unique_ptr<StartedCheck> check_;
    };

    xml::DocumentFormat format_;
    const ::xml::parse::XmlValidationService& validationService_;
    AbstractProcessEfs1& run_;
};

}  // namespace efs1::xml::engine::process::parsingByFormat
