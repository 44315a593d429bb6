#pragma once

#include "efs1/xml/engine/process/ProcessFormatService.h"
#include "efs1/xml/engine/process/parsingByFormat/AbstractProcessEfs1.h"
#include "efs1/xml/engine/xml/DocumentFormat.h"
#include "xml/parse/XmlValidationService.h"

namespace efs1::xml::engine::process::parsingByFormat {

// The reading service of format F: the schema check of the format's set, then the shared run over
// the format's readers and mappers. Holds no state of its own besides its two collaborators.
// uppId, applicationDate, regNumberOfAppeal and registrationDate are the run's own (1, its clock,
// "mirt-offline", its clock): the values the stage passes.
template <xml::DocumentFormat F>
class ProcessEfs1FormatService final : public ProcessFormatService {
public:
    static constexpr xml::DocumentFormat FORMAT = F;

    ProcessEfs1FormatService(const ::xml::parse::XmlValidationService& validationService, AbstractProcessEfs1& run)
        : validationService_(validationService), run_(run) {}

    std::int64_t processEfs1File(const common::file::DocumentFile& document, const std::string& processId,
                                 const std::string& currentDocumentUuid, std::int64_t,
                                 const common::time::OffsetDateTime&, bool isDraft, const std::string&,
                                 const common::time::OffsetDateTime&) override {
        return run_.processEfs1File(validationService_, F, document.getInputStream(), processId, currentDocumentUuid,
                                    isDraft);
    }

private:
    const ::xml::parse::XmlValidationService& validationService_;
    AbstractProcessEfs1& run_;
};

using ProcessEfs1Format2022Service = ProcessEfs1FormatService<xml::DocumentFormat::FORMAT_2022_09_22>;
using ProcessEfs1Format2023Service = ProcessEfs1FormatService<xml::DocumentFormat::FORMAT_2023_04_03>;
using ProcessEfs1Format2024Service = ProcessEfs1FormatService<xml::DocumentFormat::FORMAT_2024_01_01_AF_VGN>;
using ProcessEfs1Format2024Af2Service = ProcessEfs1FormatService<xml::DocumentFormat::FORMAT_2024_01_01_AF_2>;
using ProcessEfs1Format2026Service = ProcessEfs1FormatService<xml::DocumentFormat::FORMAT_2026_01_01>;
using ProcessEfs1Format2026_06_01Service = ProcessEfs1FormatService<xml::DocumentFormat::FORMAT_2026_06_01>;

}  // namespace efs1::xml::engine::process::parsingByFormat
