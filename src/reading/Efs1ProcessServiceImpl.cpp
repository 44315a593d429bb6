#include "reading/Efs1ProcessServiceImpl.h"

#include "reading/SchemaCheckStep.h"

#include "values/IllegalStateException.h"
#include "xml/IpuReportFormatDefinitionUtil.h"
#include "values/XmlDocumentException.h"
#include "log/Logger.h"
#include "values/ControlCharacters.h"
#include "xml/MarkupBounds.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

namespace mirt::reading {

namespace {
const log::Logger kLog{"efs1.xml.engine.process.Efs1ProcessServiceImpl"};

// A document whose markup the checks on its bytes would not read as the parser does (another
// encoding than UTF-8, a declaration that cannot be read) is refused from its bytes, and so are
// attributes or namespace declarations past the parsers' bounds, before a parser spends its
// memory on them, as the recognition parse refuses them; so are the long values, names,
// instructions and literals and the many distinct namespace names that Xerces-C would hold many
// times over before any check sees them.
void refuseUnboundedTags(std::string_view document) {
    if (const auto refusal = ::mirt::xml::tagBoundsRefusal(document)) refuseUnreadable(*refusal);
}
}  // namespace

reading::ParsingResponseDto Efs1ProcessServiceImpl::processEfs1(const std::filesystem::path& input,
                                                                const std::string& processId, report::Report& report) {
    // the path's bytes as they are (a name that is no UTF-8 keeps them)
    const std::u8string inputText = input.u8string();
    const std::string currentDocumentUuid(inputText.begin(), inputText.end());
    kLog.info("Обработка файла {} с данными ЕФС-1", values::escapeControlCharacters(currentDocumentUuid));
    const platform::MemoryDocumentFile document = inputDocumentLoaderPort_(input);
    refuseUnboundedTags(document.getInputStream());
    // The service of the format the root start tag names begins its work at once; the parse of
    // its reads also recognises the report, and only where that parse fails does the recognition
    // pass of its own run. The work is dropped when the recognised format is another.
    ProcessFormatService* startedBy = nullptr;
    std::unique_ptr<ProcessFormatService::StartedWork> started;
    if (const auto code = xml::IpuReportFormatDefinitionUtil::getRootFormat(document.getInputStream()))
        if (const auto guess = formats::documentFormatOf(*code))
            if ((startedBy = serviceFor(*guess))) {
                try {
                    started = startedBy->start(document);
                } catch (const std::exception&) {
                    // not begun (no thread to be had): the service does it all in processEfs1File
                }
            }
    std::optional<std::optional<std::string>> code;
    if (started) code = started->recognitionCode();
    // the work begun may have given memory of the bytes back: what reads them anew takes it back
    if (!code) document.takeBack();
    const formats::DocumentFormat format = code ? formatOfCode(*code) : getDocumentFormat(document.getInputStream());
    ProcessFormatService* service = serviceFor(format);
    if (service != startedBy) {
        started.reset();
        document.takeBack();
    }
    if (service == nullptr) {
        kLog.error("Не существует сервиса для формата {}!", formats::format(format));
        throw values::IllegalStateException("Не существует сервиса для формата!");
    }
    const std::int64_t documentId = started
                                        ? started->processEfs1File(processId, currentDocumentUuid, report)
                                        : service->processEfs1File(document, processId, currentDocumentUuid, report);
    return {.documentId = documentId, .documentFormat = format};
}

formats::DocumentFormat Efs1ProcessServiceImpl::getDocumentFormat(std::string_view document) {
    std::optional<std::string> code;
    try {
        code = xml::IpuReportFormatDefinitionUtil::getDocumentFormat(document, true);
    } catch (const std::exception&) {
        // the reason of the refusal stays attached for the log
        std::throw_with_nested(values::XmlDocumentException(std::string(kUnknownFormat)));
    }
    return formatOfCode(code);
}

formats::DocumentFormat Efs1ProcessServiceImpl::formatOfCode(const std::optional<std::string>& code) {
    if (code) {
        if (auto format = formats::documentFormatOf(*code)) return *format;
        kLog.error("{}{}", kUnknownFormat, *code);
    }
    throw values::XmlDocumentException(std::string(kUnknownFormat));
}

ProcessFormatService* Efs1ProcessServiceImpl::serviceFor(formats::DocumentFormat format) const {
    return services_[static_cast<std::size_t>(format)];
}

}  // namespace mirt::reading
