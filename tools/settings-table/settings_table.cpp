// Build-time tool: takes the element path table (the top-level "xml" block) out of the settings
// document and writes it as C++ data, beside the document without that block, so that the
// program parses only the few other settings at start. The table is read here as the program
// reads it (the same yaml-cpp calls, no placeholders). Where the document cannot be taken apart so
// that both halves read as the whole does (no such block, a table the program would refuse, other
// settings that read differently without it), the generated source says so and the program reads
// the whole document as before.
//
// usage: mirt-settings-table OUT.cpp SETTINGS.yaml
#include "../common/BuildFiles.h"

#include <yaml-cpp/yaml.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using tools::files::readFile;
using tools::files::writeIfChanged;

// Why the document is read whole by the program.
struct NotSplit : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Node {
    std::optional<std::string> xmlPath, attribute;
    bool hasMapping = false;
    std::uint32_t children = 0;
};

struct Table {
    bool hasMapping = false;
    std::uint32_t roots = 0;
    std::vector<Node> nodes;  // pre-order
    bool hasCollections = false;
    std::vector<std::string> collections;
};

// As the program's optionalScalar: absent or null is no value, anything but a scalar is refused.
std::optional<std::string> optionalScalar(const YAML::Node& n, const char* key) {
    const YAML::Node v = n[key];
    if (!v || v.IsNull()) return std::nullopt;
    if (!v.IsScalar()) throw NotSplit(std::string("xml.mapping: ") + key + " is not a scalar");
    return v.Scalar();
}

std::uint32_t readMappings(const YAML::Node& list, std::vector<Node>& out) {
    if (!list.IsSequence()) throw NotSplit("xml.mapping: not a list");
    std::uint32_t count = 0;
    for (const YAML::Node& n : list) {
        if (!n.IsMap()) throw NotSplit("xml.mapping: an element is not a mapping");
        const std::size_t at = out.size();
        out.push_back({.xmlPath = optionalScalar(n, "xmlPath"), .attribute = optionalScalar(n, "attribute")});
        if (const YAML::Node children = n["mapping"]; children && !children.IsNull()) {
            const std::uint32_t c = readMappings(children, out);
            out[at].hasMapping = true;
            out[at].children = c;
        }
        ++count;
    }
    return count;
}

Table readTable(const YAML::Node& root) {
    Table t;
    const YAML::Node section = root["xml"];
    if (!section || !section.IsMap()) return t;
    if (const YAML::Node m = section["mapping"]; m && !m.IsNull()) {
        t.hasMapping = true;
        t.roots = readMappings(m, t.nodes);
    }
    if (const YAML::Node c = section["collections"]; c && !c.IsNull()) {
        if (!c.IsSequence()) throw NotSplit("xml.collections: not a list");
        t.hasCollections = true;
        for (const YAML::Node& e : c) t.collections.push_back(e.as<std::string>());
    }
    return t;
}

bool isXmlKeyLine(const std::string& line) {
    if (line.rfind("xml:", 0) != 0) return false;
    const std::size_t rest = line.find_first_not_of(" \t\r", 4);
    return rest == std::string::npos || line[rest] == '#';
}

// The document without its top-level "xml:" blocks (the key line and every line after it that is
// blank, indented or a comment).
std::string withoutXmlBlocks(const std::string& text, int& blocks) {
    std::string out;
    bool inBlock = false;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(at, end - at);
        const std::string bare = line.substr(0, line.find_last_not_of("\r\n") + 1);
        if (isXmlKeyLine(bare)) {
            inBlock = true;
            ++blocks;
        } else if (inBlock && !(bare.empty() || bare[0] == ' ' || bare[0] == '#' ||
                                bare.find_first_not_of(" \t\r") == std::string::npos)) {
            inBlock = false;
        }
        if (!inBlock) out += line;
        at = end;
    }
    return out;
}

// The top-level entries of a mapping other than "xml", each as its dumped key and value.
std::vector<std::pair<std::string, std::string>> otherEntries(const YAML::Node& root, int& xmlKeys) {
    if (!root.IsMap()) throw NotSplit("the document is not a mapping");
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& entry : root) {
        if (entry.first.IsScalar() && entry.first.Scalar() == "xml") {
            ++xmlKeys;
            continue;
        }
        out.emplace_back(YAML::Dump(entry.first), YAML::Dump(entry.second));
    }
    return out;
}

std::string literal(const std::string& bytes) {
    std::string out = "\"";
    for (const unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
            out += static_cast<char>(c);
        } else {
            const char digits[] = {'\\', static_cast<char>('0' + (c >> 6)), static_cast<char>('0' + ((c >> 3) & 7)),
                                   static_cast<char>('0' + (c & 7)), 0};
            out += digits;
        }
    }
    return out + "\"sv";
}

std::string optionalLiteral(const std::optional<std::string>& s) { return s ? literal(*s) : std::string("{}"); }

std::string generate(const std::optional<std::pair<std::string, Table>>& split, const std::string& reason) {
    std::ostringstream o;
    o << "// Generated by mirt-settings-table from the embedded settings: do not edit.\n"
         "#include \"app/EmbeddedSettingsTable.h\"\n\n"
         "namespace mirt::app::embedded {\n\n";
    if (!split) {
        std::string line = reason;
        for (char& c : line)
            if (c == '\n' || c == '\r') c = ' ';
        o << "// read whole by the program: " << line << "\n"
          << "std::optional<PrebuiltSettings> prebuiltSettings() { return std::nullopt; }\n\n"
             "}  // namespace mirt::app::embedded\n";
        return o.str();
    }
    const auto& [rest, table] = *split;
    o << "namespace {\n\nusing namespace std::string_view_literals;\n\n";
    o << "constexpr PathTableNode kNodes[] = {\n";
    for (const Node& n : table.nodes)
        o << "    {" << optionalLiteral(n.xmlPath) << ", " << optionalLiteral(n.attribute) << ", "
          << (n.xmlPath ? "true" : "false") << ", " << (n.attribute ? "true" : "false") << ", "
          << (n.hasMapping ? "true" : "false") << ", " << n.children << "},\n";
    if (table.nodes.empty()) o << "    {},\n";
    o << "};\n\nconstexpr std::string_view kCollections[] = {\n";
    for (const std::string& c : table.collections) o << "    " << literal(c) << ",\n";
    if (table.collections.empty()) o << "    {},\n";
    o << "};\n\nconstexpr std::string_view kRest =\n";
    std::size_t at = 0;
    do {
        std::size_t end = rest.find('\n', at);
        end = end == std::string::npos ? rest.size() : end + 1;
        o << "    " << literal(rest.substr(at, end - at)) << (end == rest.size() ? ";\n" : "\n");
        at = end;
    } while (at < rest.size());
    // adjacent "..."sv pieces concatenate into one literal
    o << "\n}  // namespace\n\n"
         "std::optional<PrebuiltSettings> prebuiltSettings() {\n"
         "    return PrebuiltSettings{.withoutPathTable = kRest,\n"
         "                            .hasMapping = "
      << (table.hasMapping ? "true" : "false") << ",\n                            .roots = " << table.roots
      << ",\n                            .nodes = std::span<const PathTableNode>(kNodes, " << table.nodes.size()
      << "),\n                            .hasCollections = " << (table.hasCollections ? "true" : "false")
      << ",\n                            .collections = std::span<const std::string_view>(kCollections, "
      << table.collections.size() << ")};\n}\n\n}  // namespace mirt::app::embedded\n";
    return o.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: mirt-settings-table OUT.cpp SETTINGS.yaml\n";
        return 2;
    }
    try {
        const std::string text = readFile(argv[2]);
        std::optional<std::pair<std::string, Table>> split;
        std::string reason;
        try {
            int blocks = 0;
            std::string rest = withoutXmlBlocks(text, blocks);
            if (blocks != 1) throw NotSplit("not one top-level \"xml:\" block");
            const YAML::Node whole = YAML::Load(text);
            const YAML::Node part = YAML::Load(rest);
            int xmlKeys = 0, xmlKeysLeft = 0;
            if (otherEntries(whole, xmlKeys) != otherEntries(part, xmlKeysLeft) || xmlKeys != 1 || xmlKeysLeft != 0)
                throw NotSplit("the other settings read differently without the \"xml\" block");
            split.emplace(std::move(rest), readTable(whole));
        } catch (const NotSplit& e) {
            reason = e.what();
        } catch (const YAML::Exception& e) {
            reason = e.what();
        }
        if (!split) std::cerr << "mirt-settings-table: the settings are read whole at start: " << reason << "\n";
        writeIfChanged(argv[1], generate(split, reason));
    } catch (const std::exception& e) {
        std::cerr << "mirt-settings-table: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
