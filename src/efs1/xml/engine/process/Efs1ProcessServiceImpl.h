#pragma once

#include "efs1/xml/engine/port/input/InputDocumentLoaderPort.h"
#include "efs1/xml/engine/process/Efs1ProcessService.h"
#include "efs1/xml/engine/process/ProcessFormatService.h"
#include "efs1/xml/engine/xml/DocumentFormat.h"

#include <string_view>

namespace efs1::xml::engine::process {

// The reading entry: the file is loaded, its format recognised and handed to the reading service
// of that format (schema check, then the report read into the store). The loaded document is
// released before the call returns or fails.
//
// A format's service is null when its schema set is not built in; such a report fails with
// common::IllegalStateException "Не существует сервиса для формата!". Other failures: the
// loader's (IoException "Failed to read input file: <path>"), XmlDocumentException from
// recognition, and those of the reading service as they are.
class Efs1ProcessServiceImpl final : public Efs1ProcessService {
public:
    Efs1ProcessServiceImpl(ProcessFormatService* processingEfs1Format2022Service,
                           ProcessFormatService* processingEfs1Format2023Service,
                           ProcessFormatService* processingEfs1Format2024Service,
                           ProcessFormatService* processingEfs1Format2024Af2Service,
                           ProcessFormatService* processingEfs1Format2026,
                           ProcessFormatService* processingEfs1Format2026_06_01,
                           const port::input::InputDocumentLoaderPort& inputDocumentLoaderPort)
        : processingEfs1Format2022Service_(processingEfs1Format2022Service),
          processingEfs1Format2023Service_(processingEfs1Format2023Service),
          processingEfs1Format2024Service_(processingEfs1Format2024Service),
          processingEfs1Format2024Af2Service_(processingEfs1Format2024Af2Service),
          processingEfs1Format2026_(processingEfs1Format2026),
          processingEfs1Format2026_06_01_(processingEfs1Format2026_06_01),
          inputDocumentLoaderPort_(inputDocumentLoaderPort) {}

    parsingByFormat::ParsingResponseDto processEfs1(const std::string& currentDocumentUuid,
                                                    const std::string& processId, std::int64_t uppId,
                                                    const common::time::OffsetDateTime& applicationDate, bool isDraft,
                                                    const std::string& regNumberOfAppeal,
                                                    const common::time::OffsetDateTime& registrationDate) override;

    // Format selection: the recognition pass over the report's bytes, its code compared with the
    // six formats. Every failure (not well-formed, no root, no namespace or date, an unknown code)
    // ends in common::exception::XmlDocumentException
    // "Данный формат неизвестен или не поддерживается: "; an unknown code is logged at ERROR.
    static xml::DocumentFormat getDocumentFormat(std::string_view document);

private:
    ProcessFormatService* serviceFor(xml::DocumentFormat format) const;

    ProcessFormatService* processingEfs1Format2022Service_;
    ProcessFormatService* processingEfs1Format2023Service_;
    ProcessFormatService* processingEfs1Format2024Service_;
    ProcessFormatService* processingEfs1Format2024Af2Service_;
    ProcessFormatService* processingEfs1Format2026_;
    ProcessFormatService* processingEfs1Format2026_06_01_;
    const port::input::InputDocumentLoaderPort& inputDocumentLoaderPort_;
};

}  // namespace efs1::xml::engine::process
