/*
 * Flattens the nested path table of the settings into one map, each key being the steps of a
 * node's ancestors joined with its own.
 */
#include "app/XmlAggregateMappingProperties.h"

#include "app/Placeholders.h"

namespace mirt::app {

namespace {

void parseMapping(std::unordered_map<std::string, std::string>& result, const std::string& parentKey,
                  const XmlAggregateMappingProperties::Mapping& node) {
    // A node without xmlPath keeps its parent's key, so it overwrites the parent's entry and its
    // children hang directly below the parent.
    const std::string key = parentKey + node.xmlPath.value_or("");
    result[key] = node.attribute.value_or("");
    if (node.mapping)
        for (const auto& child : *node.mapping) parseMapping(result, key, child);
}

}  // namespace

std::unordered_map<std::string, std::string> XmlAggregateMappingProperties::getXmlAggregateMapping() const {
    if (!mapping) throw SettingsError("Не задана таблица путей элементов xml.mapping");
    std::unordered_map<std::string, std::string> result;
    for (const auto& node : *mapping) parseMapping(result, "", node);
    return result;
}

const std::vector<std::string>& XmlAggregateMappingProperties::getCollections() const {
    // Static, since the returned reference must outlive the call.
    static const std::vector<std::string> kNone;
    return collections ? *collections : kNone;
}

}  // namespace mirt::app
