// Checks documents against a schema under the process's hash key (MIRT_HASH_KEY's where it is set)
// and prints what the check finds of each, a line a document, for the tests of what the key must
// not change: `mirt_schema_probe SCHEMA DOCUMENTS`, SCHEMA the schema's text in a file, DOCUMENTS a
// file of documents, one a line.

#include "app/ResourceAccessXmlValidationService.h"
#include "support/Files.h"
#include "support/ProbeHashKey.h"
#include "support/SchemaFindings.h"
#include "xml/XercesRuntime.h"

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    if (!mirt::testing::settleProbeHashKey()) return 2;
    const mirt::xml::XercesRuntime xerces;
    using mirt::app::ResourceAccessXmlValidationService;
    const std::string schema = mirt::testing::slurp(argv[1]);
    const std::string name = "schema/xsd/probe/Probe.xsd";
    const std::vector<std::string_view> names = {name};
    const ResourceAccessXmlValidationService service(ResourceAccessXmlValidationService::createSchema(
        names, [&](std::string_view n) { return n == name ? std::optional<std::string_view>(schema) : std::nullopt; }));
    std::istringstream documents(mirt::testing::slurp(argv[2]));
    for (std::string document; std::getline(documents, document);)
        std::cout << mirt::testing::schemaFindingsOf(service, document) << '\n';
    return 0;
}
