/*
 * Looks up embedded bytes by name in three tables and returns views into them without copying. The
 * general table is searched by halving and must be sorted by name; the compiled grammars and
 * packed dictionaries are scanned from the start.
 */
#include "resources/EmbeddedResources.h"

#include <algorithm>
#include <stdexcept>

namespace mirt::resources {

namespace {
// Takes the length from the terminating zero, so a stored name must have one.
std::string_view nameOf(const detail::ResourceEntry& e) { return {reinterpret_cast<const char*>(e.name)}; }
}  // namespace

std::optional<std::string_view> find(std::string_view name) {
    const auto* first = detail::kResourceTable;
    const auto* last = first + detail::kResourceCount;
    const auto* it = std::lower_bound(first, last, name,
                                      [](const detail::ResourceEntry& e, std::string_view n) { return nameOf(e) < n; });
    // lower_bound stops at the first name not less than the one sought: looking for "b" among "a"
    // and "c" lands on "c", hence the equality test.
    if (it == last || nameOf(*it) != name) return std::nullopt;
    return std::string_view(it->begin, static_cast<std::size_t>(it->end - it->begin));
}

std::string_view get(std::string_view name) {
    // An embedded but empty resource is returned as an empty view and does not throw.
    if (auto r = find(name)) return *r;
    throw std::runtime_error("Embedded resource not found: " + std::string(name));
}

std::vector<std::string_view> names() {
    std::vector<std::string_view> out;
    out.reserve(detail::kResourceCount);
    for (std::size_t i = 0; i < detail::kResourceCount; ++i) out.push_back(nameOf(detail::kResourceTable[i]));
    return out;
}

std::optional<std::string_view> findCompiledGrammar(std::string_view schemaSet) {
    for (std::size_t i = 0; i < detail::kCompiledGrammarCount; ++i) {
        const detail::ResourceEntry& e = detail::kCompiledGrammarTable[i];
        if (nameOf(e) == schemaSet) return std::string_view(e.begin, static_cast<std::size_t>(e.end - e.begin));
    }
    return std::nullopt;
}

std::optional<std::string_view> findPackedDictionary(std::string_view name) {
    for (std::size_t i = 0; i < detail::kPackedDictionaryCount; ++i) {
        const detail::ResourceEntry& e = detail::kPackedDictionaryTable[i];
        if (nameOf(e) == name) return std::string_view(e.begin, static_cast<std::size_t>(e.end - e.begin));
    }
    return std::nullopt;
}

}  // namespace mirt::resources
