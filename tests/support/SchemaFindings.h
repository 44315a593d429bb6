#pragma once

// What a schema check finds of a document, as one line: each error's column and message, "; " after
// each; "unread: " and the reason where the check ends without reading the document whole.

#include "app/ResourceAccessXmlValidationService.h"
#include "xml/XmlDocumentUnmarshalException.h"
#include "xml/XmlDocumentValidationException.h"

#include <exception>
#include <string>
#include <string_view>

namespace mirt::testing {

inline std::string schemaFindingsOf(const app::ResourceAccessXmlValidationService& service, std::string_view document) {
    std::string found;
    try {
        service.validate(document);
    } catch (const xml::XmlDocumentValidationException& e) {
        for (const auto& error : e.errors())
            found += std::to_string(error.columnNumber.value_or(0)) + " " + error.message.value_or("") + "; ";
    } catch (const xml::XmlDocumentUnmarshalException& e) {
        found += "unread: ";
        try {
            std::rethrow_exception(e.cause());
        } catch (const std::exception& cause) {
            found += cause.what();
        }
    }
    return found;
}

}  // namespace mirt::testing
