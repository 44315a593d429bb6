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
        return run_.startEfs1File(validationService_, format_, document.getInputStream(), std::nullopt, &document);
    }

    std::int64_t processStartedEfs1File(std::unique_ptr<StartedWork> started, const common::file::DocumentFile& document,
                                        const std::string& processId, const std::string& currentDocumentUuid,
                                        efs1::register_::Report& report) override {
        std::unique_ptr<StartedCheck> check(dynamic_cast<StartedCheck*>(started.get()));
        if (check) started.release();
        started.reset();
        // work begun otherwise is not used: the document is read again from its start
        if (check && !check->startedFor(validationService_, format_, document.getInputStream())) check.reset();
        if (!check) document.takeBack();
        return run_.processEfs1File(validationService_, format_, document.getInputStream(), processId,
                                    currentDocumentUuid, report, std::move(check));
    }

private:
    xml::DocumentFormat format_;
    const ::xml::parse::XmlValidationService& validationService_;
    AbstractProcessEfs1& run_;
};

}  // namespace efs1::xml::engine::process::parsingByFormat
