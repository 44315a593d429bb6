/*
 * Turns a YAML settings document into typed MirtSettings, stopping at the first value that is
 * missing or does not convert. loadSettings parses the text, then a Reader looks up each dotted
 * key, resolves its placeholders and converts the result, while the xml section is walked apart,
 * as a tree without placeholder resolution. loadEmbeddedSettings takes a shorter way where a path
 * table made at build time exists: it loads the document without that table and fills the xml part
 * from the flat array of nodes.
 */
#include "app/MirtSettings.h"

#include "resources/EmbeddedResources.h"
#include "app/EmbeddedSettingsTable.h"
#include "app/Placeholders.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <span>
#include <stdexcept>
#include <vector>

namespace mirt::app {

namespace {

// For " 5 " begin stops at index 1 and end, the base of the reverse search, at index 2, leaving
// "5". In a text of blanks alone begin is the end of s and end is its start, so the comparison
// fails and the result is empty.
std::string trim(std::string_view s) {
    const auto notBlank = [](unsigned char c) { return !std::isspace(c); };
    auto begin = std::find_if(s.begin(), s.end(), notBlank);
    auto end = std::find_if(s.rbegin(), s.rend(), notBlank).base();
    return begin < end ? std::string(begin, end) : std::string();
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The node at a dotted key below n (copies only, so the document is never changed).
YAML::Node descend(const YAML::Node& n, std::string_view key) {
    // "app.multiThread.saveZl" is looked up as "app", then the rest "multiThread.saveZl" is
    // searched below that node. Without a dot, substr(0, npos) takes the whole key and the child
    // found is the answer.
    const std::size_t dot = key.find('.');
    if (!n.IsMap()) return YAML::Node(YAML::NodeType::Undefined);
    const YAML::Node child = n[std::string(key.substr(0, dot))];
    if (!child) return YAML::Node(YAML::NodeType::Undefined);
    return dot == std::string_view::npos ? child : descend(child, key.substr(dot + 1));
}

class Reader {
public:
    // The environment is kept by reference and has to outlive the Reader.
    Reader(const YAML::Node& root, const Environment& environment) : root_(root), environment_(environment) {}

    YAML::Node node(std::string_view key) const { return descend(root_, key); }

    std::string text(std::string_view key) const {
        const YAML::Node n = node(key);
        // A key with nothing after it is a null node, not a scalar, and so counts as missing; a
        // quoted empty string passes.
        if (!n || !n.IsScalar()) throw SettingsError("Отсутствует настройка " + std::string(key));
        return resolvePlaceholders(n.Scalar(), environment_);
    }

    std::int32_t int32(std::string_view key) const {
        const std::string raw = text(key);
        const std::string value = trim(raw);
        std::int32_t out = 0;
        // from_chars accepts a leading minus but no plus, so a plus is stepped over here.
        const char* begin = value.data() + (value.starts_with('+') ? 1 : 0);
        auto [ptr, ec] = std::from_chars(begin, value.data() + value.size(), out);
        // The whole trimmed text must be used up: "12ms" stops at "m" and is refused, and
        // 3000000000 sets ec because it does not fit 32 bits. The message shows the text before
        // trimming, so stray blanks can be seen.
        if (value.empty() || ec != std::errc() || ptr != value.data() + value.size())
            throw SettingsError("Значение настройки " + std::string(key) + " не является целым числом: '" + raw + "'");
        return out;
    }

    bool boolean(std::string_view key) const {
        const std::string raw = text(key);
        const std::string value = lower(trim(raw));
        if (value == "true" || value == "on" || value == "yes" || value == "1") return true;
        if (value == "false" || value == "off" || value == "no" || value == "0") return false;
        throw SettingsError("Значение настройки " + std::string(key) + " не является логическим: '" + raw + "'");
    }

private:
    YAML::Node root_;
    const Environment& environment_;
};

// The scalar is returned as written: a "${...}" in the path table is not replaced, unlike in the
// values read through Reader::text.
std::optional<std::string> optionalScalar(const YAML::Node& n, const char* key) {
    const YAML::Node v = n[key];
    if (!v || v.IsNull()) return std::nullopt;
    if (!v.IsScalar())
        throw SettingsError(std::string("Некорректное значение ") + key + " в таблице путей xml.mapping");
    return v.Scalar();
}

std::vector<XmlAggregateMappingProperties::Mapping> readMappings(const YAML::Node& list) {
    if (!list.IsSequence()) throw SettingsError("xml.mapping должен быть списком");
    std::vector<XmlAggregateMappingProperties::Mapping> out;
    out.reserve(list.size());
    for (const YAML::Node& n : list) {
        if (!n.IsMap()) throw SettingsError("Элемент xml.mapping должен быть словарём");
        XmlAggregateMappingProperties::Mapping m{.xmlPath = optionalScalar(n, "xmlPath"),
                                                 .attribute = optionalScalar(n, "attribute"),
                                                 .mapping = std::nullopt};
        // A missing or null "mapping" leaves the member unset, while an empty list sets it to an
        // empty vector; prebuiltMappings keeps the same distinction through hasMapping.
        if (const YAML::Node children = n["mapping"]; children && !children.IsNull())
            m.mapping = readMappings(children);
        out.push_back(std::move(m));
    }
    return out;
}

XmlAggregateMappingProperties readXml(const YAML::Node& root) {
    XmlAggregateMappingProperties xml;
    const YAML::Node section = root["xml"];
    if (!section || !section.IsMap()) return xml;
    if (const YAML::Node m = section["mapping"]; m && !m.IsNull()) xml.mapping = readMappings(m);
    if (const YAML::Node c = section["collections"]; c && !c.IsNull()) {
        if (!c.IsSequence()) throw SettingsError("xml.collections должен быть списком");
        std::vector<std::string> list;
        // as() throws a YAML exception for an element that is no scalar; loadSettings turns it
        // into a SettingsError.
        for (const YAML::Node& e : c) list.push_back(e.as<std::string>());
        xml.collections = std::move(list);
    }
    return xml;
}

// Rebuilds the tree from nodes stored parent first, each followed by its whole subtree. The
// position is shared by reference through the recursion: with count 2 and nodes A (2 children), B,
// C, D, A is taken at 0, the nested call takes B and C, and the loop goes on with D at 3. The
// child counts must therefore match the stored order exactly.
std::vector<XmlAggregateMappingProperties::Mapping> prebuiltMappings(std::span<const embedded::PathTableNode> nodes,
                                                                     std::size_t& at, std::uint32_t count) {
    std::vector<XmlAggregateMappingProperties::Mapping> out;
    out.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const embedded::PathTableNode& n = nodes[at++];
        XmlAggregateMappingProperties::Mapping m;
        if (n.hasXmlPath) m.xmlPath.emplace(n.xmlPath);
        if (n.hasAttribute) m.attribute.emplace(n.attribute);
        if (n.hasMapping) m.mapping = prebuiltMappings(nodes, at, n.children);
        out.push_back(std::move(m));
    }
    return out;
}

XmlAggregateMappingProperties prebuiltXml(const embedded::PrebuiltSettings& prebuilt) {
    XmlAggregateMappingProperties xml;
    if (prebuilt.hasMapping) {
        std::size_t at = 0;
        xml.mapping = prebuiltMappings(prebuilt.nodes, at, prebuilt.roots);
    }
    if (prebuilt.hasCollections) xml.collections.emplace(prebuilt.collections.begin(), prebuilt.collections.end());
    return xml;
}

// The schedule of the cache refresh; one that does not parse stops the start as a setting.
dictionaries::CronExpression cacheSchedule(const std::string& text) {
    try {
        return dictionaries::CronExpression::parse(text);
    } catch (const std::invalid_argument&) {
        // Converted because invalid_argument is a logic_error, which a handler for SettingsError
        // would not catch.
        throw SettingsError("Некорректное расписание: '" + text + "'");
    }
}

}  // namespace

MirtSettings loadSettings(std::string_view yaml, const Environment& environment) {
    YAML::Node root;
    try {
        root = YAML::Load(std::string(yaml));
    } catch (const YAML::Exception& e) {
        throw SettingsError(std::string("Некорректный документ настроек: ") + e.what());
    }
    const Reader r(root, environment);
    MirtSettings s;
    // Only "true", in whatever case, turns this on; other text, "yes" and "1" included, gives
    // false and does not fail as Reader::boolean would.
    s.app.afVgnMarshallerOnlyUse = lower(r.text("app.afVgnMarshallerOnlyUse")) == "true";
    s.app.metadataLimit = r.int32("app.metadataLimit");
    s.app.zlLimit = r.int32("app.zlLimit");
    s.app.stajExperiencePeriodLimit = r.int32("app.stajExperiencePeriodLimit");
    s.app.multiThread.saveZl = r.int32("app.multiThread.saveZl");
    s.app.multiThread.saveMeta = r.int32("app.multiThread.saveMeta");
    s.app.runtimeMode = r.text("app.runtime.mode");
    s.application.title = r.text("application.title");
    s.application.version = r.text("application.version");
    s.containerApplicationType = r.text("container.application-type");
    s.tlkMdm.cacheTtl = r.text("tlk-mdm.cache-ttl");
    // Parses the text stored just above, with its placeholders already replaced, so the two lines
    // keep this order.
    s.tlkMdm.cacheSchedule = cacheSchedule(s.tlkMdm.cacheTtl);
    s.tlkMdm.updated = r.boolean("tlk-mdm.updated");
    s.batchSizeZl = r.int32("batch.size.zl");
    s.loggingConfig = r.text("logging.config");
    try {
        // A SettingsError thrown in here is no YAML exception and passes the handler below with
        // its own message.
        s.xml = readXml(root);
    } catch (const YAML::Exception& e) {
        throw SettingsError(std::string("Некорректная таблица путей xml: ") + e.what());
    }
    return s;
}

MirtSettings loadEmbeddedSettings(const Environment& environment) {
    // the element path table, most of the document, was read at build time
    if (const auto prebuilt = embedded::prebuiltSettings()) {
        MirtSettings s = loadSettings(prebuilt->withoutPathTable, environment);
        // Has to follow loadSettings, whose result replaces the whole of s, its xml part included.
        s.xml = prebuiltXml(*prebuilt);
        return s;
    }
    return loadSettings(resources::get("application.yaml"), environment);
}

}  // namespace mirt::app
