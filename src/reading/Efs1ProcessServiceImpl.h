#pragma once

#include "reading/InputDocumentLoaderPort.h"
#include "reading/ParsingResponseDto.h"
#include "reading/ProcessFormatService.h"
#include "formats/DocumentFormat.h"
#include "report/Report.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace mirt::reading {

// The reading entry: the file is loaded, its format recognised and handed to the reading service
// of that format (schema check, then the report read). The loaded document is
// released before the call returns or fails.
//
// A format's service is null when the format is not available; such a report fails with
// mirt::values::IllegalStateException "Не существует сервиса для формата!". Other failures: the
// loader's (IoException "Failed to read input file: <path>"), XmlDocumentException from
// recognition, and those of the reading service as they are.
class Efs1ProcessServiceImpl final {
public:
    // The reading service of each format, by its ordinal; null for a format that is not available.
    using FormatServices = std::array<ProcessFormatService*, formats::kDocumentFormats.size()>;

    Efs1ProcessServiceImpl(const FormatServices& services, reading::InputDocumentLoaderPort inputDocumentLoaderPort)
        : services_(services), inputDocumentLoaderPort_(std::move(inputDocumentLoaderPort)) {}

    reading::ParsingResponseDto processEfs1(const std::filesystem::path& input, const std::string& processId,
                                            report::Report& report);

    // Format selection: the recognition pass over the report's bytes, its code compared with the
    // codes of the format table. Every failure (not well-formed, no root, no namespace or date, an
    // unknown code) ends in mirt::values::XmlDocumentException
    // "Данный формат неизвестен или не поддерживается: "; an unknown code is logged at ERROR.
    static formats::DocumentFormat getDocumentFormat(std::string_view document);
    // Its second half: the recognised code (absent: no root seen) against the format table.
    static formats::DocumentFormat formatOfCode(const std::optional<std::string>& code);

private:
    ProcessFormatService* serviceFor(formats::DocumentFormat format) const;

    FormatServices services_;
    reading::InputDocumentLoaderPort inputDocumentLoaderPort_;
};

}  // namespace mirt::reading
