#include "efs1/xml/engine/process/DocumentFormatSelection.h"

#include "common/ea/utils/IpuReportFormatDefinitionUtil.h"
#include "common/exception/XmlDocumentException.h"
#include "common/logging/Logger.h"

#include <exception>
#include <optional>
#include <string>

namespace efs1::xml::engine::process {

namespace {
const common::logging::Logger kLog{"efs1.xml.engine.process.Efs1ProcessServiceImpl"};
constexpr std::string_view kUnknownFormat = "Данный формат неизвестен или не поддерживается: ";
}  // namespace

xml::DocumentFormat getDocumentFormat(std::string_view document) {
    std::optional<std::string> code;
    try {
        code = common::ea::utils::IpuReportFormatDefinitionUtil::getDocumentFormat(document, true);
    } catch (const std::exception&) {
        throw common::exception::XmlDocumentException(std::string(kUnknownFormat));
    }
    if (code) {
        if (auto format = xml::documentFormatOf(*code)) return *format;
        kLog.error("{}{}", kUnknownFormat, *code);
    }
    throw common::exception::XmlDocumentException(std::string(kUnknownFormat));
}

}  // namespace efs1::xml::engine::process
