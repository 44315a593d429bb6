#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace mirt::app {

// The element path table of the settings (prefix "xml").
struct XmlAggregateMappingProperties {
    struct Mapping {
        std::optional<std::string> xmlPath;           // one step: "/" and a local name
        std::optional<std::string> attribute;         // attribute name of that element
        std::optional<std::vector<Mapping>> mapping;  // children; absent or empty for a leaf

        bool operator==(const Mapping&) const = default;
    };

    std::optional<std::vector<Mapping>> mapping;
    std::optional<std::vector<std::string>> collections;

    bool operator==(const XmlAggregateMappingProperties&) const = default;

    // Full path key ("/ЭДКДЛ/ЕФС-1/Страхователь/РегНомер") -> attribute name, pre-order, a later
    // node winning on a repeated key; a node without attribute maps to the empty text.
    // Throws SettingsError when `mapping` is absent.
    std::unordered_map<std::string, std::string> getXmlAggregateMapping() const;
    const std::vector<std::string>& getCollections() const;
};

}  // namespace mirt::app
