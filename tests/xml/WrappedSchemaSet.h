#pragma once

// A schema set checked through a small wrapper schema of the test: for schemas that declare
// types but no global element, the wrapper declares one element per type to check.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "resources/EmbeddedResources.h"
#include "app/ResourceAccessXmlValidationService.h"

namespace xsd_test {

inline constexpr std::string_view kWrapperNamespace = "urn:wrapper";

// `types` pairs an element name of the wrapper with a type of `typesNamespace`; the wrapper sits
// beside the last schema of `set`, which it imports by `location`.
inline std::unique_ptr<mirt::app::ResourceAccessXmlValidationService> wrappedSchemaSet(
    std::vector<std::string_view> set, const std::string& typesNamespace, const std::string& location,
    const std::vector<std::pair<std::string, std::string>>& types) {
    std::string text = "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:т=\"" + typesNamespace +
                       "\" targetNamespace=\"" + std::string(kWrapperNamespace) +
                       "\" elementFormDefault=\"qualified\"><xs:import namespace=\"" + typesNamespace +
                       "\" schemaLocation=\"" + location + "\"/>";
    for (const auto& [element, type] : types) text += "<xs:element name=\"" + element + "\" type=\"т:" + type + "\"/>";
    text += "</xs:schema>";
    const std::string_view last = set.back();
    // the schema set keeps pointing into the bytes it was built from: they live for the test run
    static std::vector<std::unique_ptr<const std::string>> kept;
    const std::string* name =
        kept.emplace_back(
                std::make_unique<std::string>(std::string(last.substr(0, last.find_last_of('/') + 1)) + "wrapper.xsd"))
            .get();
    const std::string* bytes = kept.emplace_back(std::make_unique<std::string>(std::move(text))).get();
    set.push_back(*name);
    return std::make_unique<mirt::app::ResourceAccessXmlValidationService>(
        mirt::app::ResourceAccessXmlValidationService::createSchema(
            set, [name, bytes](std::string_view resource) -> std::optional<std::string_view> {
                if (resource == *name) return std::string_view(*bytes);
                return mirt::resources::find(resource);
            }));
}

}  // namespace xsd_test
