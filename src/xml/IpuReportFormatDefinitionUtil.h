#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mirt::xml {
class ReportPass;
}  // namespace mirt::xml

namespace mirt::xml {

// The recognition pass over a whole report.
class IpuReportFormatDefinitionUtil {
public:
    // Parses the document without namespaces and without validation and returns the code of the
    // last root element ("ЭДКДЛ" or "ЭДЗМТ" in its name) joined by "/" with the date that ends its
    // namespace (the date alone when isNeedToCheckRootTag is false), or "0.93"/"0.94" from an
    // "F4FORM" processing instruction; absent when no root was seen. A document that cannot be
    // parsed, a root without its namespace declaration or a namespace without a closing date
    // fails with std::runtime_error.
    static std::optional<std::string> getDocumentFormat(std::string_view document, bool isNeedToCheckRootTag);

    // The same code (root tag checked) read from the first start tag alone, absent on any failure:
    // what getDocumentFormat answers for a well-formed report, known before the whole pass.
    static std::optional<std::string> getRootFormat(std::string_view document) noexcept;

    // The recognition (root tag checked) as a pass of a shared namespace-aware parse of a report
    // (mirt::xml::parseReport). When the pass ends without a failure, codeOf(pass) is what
    // getDocumentFormat answers for the same bytes; after a failure only getDocumentFormat knows.
    static std::unique_ptr<::mirt::xml::ReportPass> recognitionPass();
    static std::optional<std::string> codeOf(const ::mirt::xml::ReportPass& pass);
};

}  // namespace mirt::xml
