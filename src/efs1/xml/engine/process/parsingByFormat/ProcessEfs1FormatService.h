#pragma once

#include "efs1/xml/engine/process/ProcessFormatService.h"
#include "efs1/xml/engine/process/parsingByFormat/AbstractProcessEfs1.h"
#include "efs1/xml/engine/xml/DocumentFormat.h"
#include "xml/parse/XmlValidationService.h"

namespace efs1::xml::engine::process::parsingByFormat {

// The reading service of one format: the schema check of the format's set, then the shared run over
// the format's readers and mappers. Holds no state of its own besides its format and its two
// collaborators. uppId, applicationDate, regNumberOfAppeal and registrationDate are the run's own
// (1, its clock, "mirt-offline", its clock): the values the stage passes.
class ProcessEfs1FormatService final : public ProcessFormatService {
public:
    ProcessEfs1FormatService(xml::DocumentFormat format, const ::xml::parse::XmlValidationService& validationService,
                             AbstractProcessEfs1& run)
        : format_(format), validationService_(validationService), run_(run) {}

    xml::DocumentFormat format() const { return format_; }

    std::int64_t processEfs1File(const common::file::DocumentFile& document, const std::string& processId,
                                 const std::string& currentDocumentUuid, std::int64_t,
                                 const common::time::OffsetDateTime&, bool isDraft, const std::string&,
                                 const common::time::OffsetDateTime&) override {
        return run_.processEfs1File(validationService_, format_, document.getInputStream(), processId,
                                    currentDocumentUuid, isDraft);
    }

    std::unique_ptr<StartedWork> start(const common::file::DocumentFile& document, bool isDraft) override {
        return run_.startEfs1File(validationService_, format_, document.getInputStream(), isDraft, std::nullopt,
                                  &document);
    }

    std::int64_t processStartedEfs1File(std::unique_ptr<StartedWork> started, const common::file::DocumentFile& document,
                                        const std::string& processId, const std::string& currentDocumentUuid,
                                        std::int64_t, const common::time::OffsetDateTime&, bool isDraft,
                                        const std::string&, const common::time::OffsetDateTime&) override {
        std::unique_ptr<StartedCheck> check(dynamic_cast<StartedCheck*>(started.get()));
        if (check) started.release();
        started.reset();
        // work begun otherwise is not used: the document is read again from its start
        if (check && !check->startedFor(validationService_, format_, document.getInputStream(), isDraft)) check.reset();
        if (!check) document.takeBack();
        return run_.processEfs1File(validationService_, format_, document.getInputStream(), processId,
                                    currentDocumentUuid, isDraft, std::move(check));
    }

private:
    xml::DocumentFormat format_;
    const ::xml::parse::XmlValidationService& validationService_;
    AbstractProcessEfs1& run_;
};

}  // namespace efs1::xml::engine::process::parsingByFormat
