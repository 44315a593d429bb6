// Checks documents against a schema under the process's hash key (MIRT_HASH_KEY's where it is set)
// and prints what the check finds of each, a line a document, for the tests of what the key must
// not change: `mirt_schema_probe SCHEMA DOCUMENTS`, SCHEMA the schema's text in a file, DOCUMENTS a
// file of documents, one a line.

#include "app/ResourceAccessXmlValidationService.h"
#include "platform/SystemRandom.h"
#include "values/KeyedHash.h"
#include "xml/XercesRuntime.h"
#include "xml/XmlDocumentUnmarshalException.h"
#include "xml/XmlDocumentValidationException.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string slurp(const char* file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    if (const char* text = std::getenv("MIRT_HASH_KEY")) {
        const auto key = mirt::values::hashKeyFromText(text);
        if (!key || !mirt::values::useProcessHashKey(*key)) return 2;
    } else {
        mirt::values::settleProcessHashKey(mirt::platform::systemRandomBytes);
    }
    const mirt::xml::XercesRuntime xerces;
    using mirt::app::ResourceAccessXmlValidationService;
    const std::string schema = slurp(argv[1]);
    const std::string name = "schema/xsd/probe/Probe.xsd";
    const std::vector<std::string_view> names = {name};
    const ResourceAccessXmlValidationService service(ResourceAccessXmlValidationService::createSchema(
        names, [&](std::string_view n) { return n == name ? std::optional<std::string_view>(schema) : std::nullopt; }));
    std::istringstream documents(slurp(argv[2]));
    for (std::string document; std::getline(documents, document);) {
        std::string found;
        try {
            service.validate(document);
        } catch (const mirt::xml::XmlDocumentValidationException& e) {
            for (const auto& error : e.errors())
                found += std::to_string(error.columnNumber.value_or(0)) + " " + error.message.value_or("") + "; ";
        } catch (const mirt::xml::XmlDocumentUnmarshalException& e) {
            found += "unread: ";
            try {
                std::rethrow_exception(e.cause());
            } catch (const std::exception& cause) {
                found += cause.what();
            }
        }
        std::cout << found << '\n';
    }
    return 0;
}
