#pragma once

#include <cstddef>
#include <string_view>

#include <xercesc/sax2/DefaultHandler.hpp>

namespace mirt::xml {

// Schema problems a check keeps of one document, the first in reported order; the rest are only
// counted, so a document with millions of them costs no memory for them.
inline constexpr std::size_t kKeptValidationErrors = 50;

// The schema check of whole report documents against one compiled schema set.
class XmlValidationService {
public:
    virtual ~XmlValidationService() = default;

    // Makes the check ready to run, at the first call (a schema set restored where it is first
    // used); throws what makes it unusable, at every call. Nothing to do by default.
    virtual void ready() const {}

    // Returns when the document has no problem at all. Throws
    // exception::XmlDocumentValidationException "Выявлены ошибки в xml документе" with the count of
    // its warnings and errors and the first kKeptValidationErrors of them in reported order when
    // it was read to its end, and
    // exception::XmlDocumentUnmarshalException "Ошибка проверки документа по схеме" (the parser's
    // failure as cause) when it could not be read to its end.
    virtual void validate(std::string_view document) const = 0;

    // The same check whose parse also feeds `reading` as a ReportParse does (ReportPasses.h): the
    // content events with the text as the document has it, and a fatal error; its warnings and
    // errors stay the check's. By default `reading` is fed by a parse of its own first.
    virtual void validate(std::string_view document, xercesc::DefaultHandler& reading) const;
};

}  // namespace mirt::xml
