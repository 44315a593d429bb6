#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::resources {

namespace detail {
struct ResourceEntry {
    const char8_t* name;
    const char* begin;
    const char* end;
};
extern const ResourceEntry kResourceTable[];
extern const std::size_t kResourceCount;
extern const ResourceEntry kCompiledGrammarTable[];
extern const std::size_t kCompiledGrammarCount;
extern const ResourceEntry kPackedDictionaryTable[];
extern const std::size_t kPackedDictionaryCount;
}  // namespace detail

// Embedded files under their resource names ("application.yaml", "schema/xsd/...").
// The bytes live for the whole process.
std::optional<std::string_view> find(std::string_view name);

// The bytes of a resource; throws std::runtime_error when it is not embedded.
std::string_view get(std::string_view name);

// Names of all embedded resources, sorted.
std::vector<std::string_view> names();

// The schema set compiled at build time, by the set's name ("FORMAT_2026"): the form
// mirt::xml::serializeSchemaSet writes. None in a cross build, nor for a set that did not compile.
std::optional<std::string_view> findCompiledGrammar(std::string_view schemaSet);

// The packed form made at build time (tools/dictionary-pack) of an embedded dictionary file, by the
// file's resource name ("dictionary/OKVED.json"): the form mirt::dictionaries::packDictionary
// writes. None for a file the tool made none of.
std::optional<std::string_view> findPackedDictionary(std::string_view name);

}  // namespace mirt::resources
