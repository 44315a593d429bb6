#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace mirt::xml {

// The root's start tag of a document as its bytes spell it, read without a parser: its name and
// its attributes, each value as written between its quotes.
struct PlainRootTag {
    std::string_view name;
    std::vector<std::pair<std::string_view, std::string_view>> attributes;
};

// The root's start tag where the bytes up to its end spell it so plainly that every parse reads it
// as written, and reads it as well-formed: past one UTF-8 byte order mark at most, an XML
// declaration of version 1.0 (its version, then its encoding, UTF-8, and standalone, where given)
// or none, then nothing but white space and comments before the root; names of ASCII letters,
// digits, '.', '-', '_' and Russian letters, one colon at most between two parts that begin with a
// letter or '_'; white space before each attribute, its name, '=' and a quoted value (white space
// about the '=') that holds no reference, '<', tab, line end, NEL, LINE SEPARATOR or character XML
// forbids; no name given twice, at most kMaxElementAttributes of them; then '>' or "/>". Absent
// where the bytes are not so plain: the parser tells then. What a namespace-aware parse makes of
// the names is the caller's.
std::optional<PlainRootTag> plainRootTag(std::string_view document);

}  // namespace mirt::xml
