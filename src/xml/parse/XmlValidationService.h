#pragma once

#include <string_view>

namespace xml::parse {

// The schema check of whole report documents against one compiled schema set.
class XmlValidationService {
public:
    virtual ~XmlValidationService() = default;

    // Returns when the document has no problem at all. Throws
    // exception::XmlDocumentValidationException "Выявлены ошибки в xml документе" with every warning
    // and error in reported order when it was read to its end, and
    // exception::XmlDocumentUnmarshalException "Ошибка проверки документа по схеме" (the parser's
    // failure as cause) when it could not be read to its end.
    virtual void validate(std::string_view document) const = 0;
};

}  // namespace xml::parse
