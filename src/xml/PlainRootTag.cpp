#include "xml/PlainRootTag.h"

#include "values/Utf16.h"
#include "xml/Markup.h"
#include "xml/XmlInputSafety.h"

#include <algorithm>
#include <array>

namespace mirt::xml {

namespace {

constexpr auto npos = std::string_view::npos;
constexpr MarkupSyntax kSyntax{XmlVersion::V1_0};

// The bytes of the character of a plain name at `at`, 0 where there is none: an ASCII letter, '_'
// or a Russian letter, and where it is not the first of a part also a digit, '.' or '-'.
std::size_t nameCharacterAt(std::string_view text, std::size_t at, bool first) {
    const auto c = static_cast<unsigned char>(text[at]);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_') return 1;
    if (c < 0x80) return !first && ((c >= '0' && c <= '9') || c == '.' || c == '-') ? 1 : 0;
    if (at + 1 >= text.size()) return 0;
    const auto next = static_cast<unsigned char>(text[at + 1]);
    // Ё, А..п (U+0401, U+0410-U+043F); р..я, ё (U+0440-U+044F, U+0451)
    const bool russian = (c == 0xD0 && (next == 0x81 || (next >= 0x90 && next <= 0xBF))) ||
                         (c == 0xD1 && ((next >= 0x80 && next <= 0x8F) || next == 0x91));
    return russian ? 2 : 0;
}

// Past the part of a plain name from `from`; `from` where none begins there.
std::size_t pastNamePart(std::string_view text, std::size_t from) {
    std::size_t at = from;
    while (at < text.size())
        if (const std::size_t n = nameCharacterAt(text, at, at == from))
            at += n;
        else
            break;
    return at;
}

// Past the plain name from `from`: a part, or two and the colon between them; `from` where none.
std::size_t pastPlainName(std::string_view text, std::size_t from) {
    const std::size_t first = pastNamePart(text, from);
    if (first == from || first == text.size() || text[first] != ':') return first;
    const std::size_t second = pastNamePart(text, first + 1);
    return second == first + 1 ? from : second;
}

// The bytes of the character at `at` that a plain value or comment may hold, 0 where there is none:
// valid UTF-8 of any character XML allows but NEL and LINE SEPARATOR, and of tab and the line ends
// only where `lineEnds`.
std::size_t plainCharacterAt(std::string_view text, std::size_t at, bool lineEnds) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c >= 0x20 && c < 0x80) return 1;
    if (c < 0x80) return lineEnds && isXmlSpace(static_cast<char>(c)) ? 1 : 0;
    const values::Utf8Character decoded = values::decodeUtf8(text.substr(at));
    const char32_t u = decoded.codePoint;
    return u == 0x85 || u == 0x2028 || u == 0xFFFE || u == 0xFFFF ? 0 : decoded.length;
}

// Whether every character of the text is plain (plainCharacterAt) and none of `refused`.
bool plainText(std::string_view text, bool lineEnds, std::string_view refused) {
    for (std::size_t at = 0; at < text.size();) {
        if (refused.find(text[at]) != npos) return false;
        const std::size_t n = plainCharacterAt(text, at, lineEnds);
        if (n == 0) return false;
        at += n;
    }
    return true;
}

// The quoted value after a name that ends at `from`: '=' with white space about it, then a value
// between quotes of one kind, as its first byte and its closing quote; absent where none follows.
std::optional<std::pair<std::size_t, std::size_t>> valueAfter(std::string_view text, std::size_t from) {
    const std::size_t equals = kSyntax.pastSpace(text, from);
    if (equals == text.size() || text[equals] != '=') return std::nullopt;
    const std::size_t open = kSyntax.pastSpace(text, equals + 1);
    if (open == text.size() || (text[open] != '"' && text[open] != '\'')) return std::nullopt;
    const std::size_t close = text.find(text[open], open + 1);
    if (close == npos) return std::nullopt;
    return std::pair{open + 1, close};
}

// Past the XML declaration that opens the text, 0 where it opens with none, npos where the
// declaration is not plain (plainRootTag).
std::size_t pastPlainDeclaration(std::string_view text) {
    if (!text.starts_with("<?xml") || text.size() == 5 || !isXmlSpace(text[5])) return 0;
    static constexpr std::array<std::string_view, 3> kNames{"version", "encoding", "standalone"};
    std::size_t next = 0;  // of the names, the first that may come
    for (std::size_t at = 5;;) {
        const std::size_t from = kSyntax.pastSpace(text, at);
        if (text.substr(from).starts_with("?>")) return next > 0 ? from + 2 : npos;
        std::size_t name = next;
        while (name < kNames.size() && !text.substr(from).starts_with(kNames[name])) ++name;
        if (from == at || name == kNames.size() || (next == 0 && name != 0)) return npos;
        const auto quoted = valueAfter(text, from + kNames[name].size());
        if (!quoted) return npos;
        const std::string_view value = text.substr(quoted->first, quoted->second - quoted->first);
        const bool plain = name == 0 ? value == "1.0" : name == 1 ? namesUtf8(value) : value == "yes" || value == "no";
        if (!plain) return npos;
        next = name + 1;
        at = quoted->second + 1;
    }
}

// Whether the comment whose body begins at `from` ends, and is plain: no "--" in it, no '-' at its
// end, plain characters, tab and line ends.
bool plainComment(std::string_view text, std::size_t from) {
    const std::size_t end = text.find("-->", from);
    if (end == npos) return false;
    const std::string_view body = text.substr(from, end - from);
    return body.find("--") == npos && !body.ends_with('-') && plainText(body, true, {});
}

// The start tag whose name begins at `from`, where it is plain.
std::optional<PlainRootTag> plainTag(std::string_view text, std::size_t from) {
    PlainRootTag tag;
    std::size_t at = pastPlainName(text, from);
    if (at == from) return std::nullopt;
    tag.name = text.substr(from, at - from);
    for (;;) {
        const std::size_t name = kSyntax.pastSpace(text, at);
        if (name == text.size()) return std::nullopt;
        if (text[name] == '>' || text.substr(name).starts_with("/>")) return tag;
        if (name == at || tag.attributes.size() == kMaxElementAttributes) return std::nullopt;
        const std::size_t nameEnd = pastPlainName(text, name);
        if (nameEnd == name) return std::nullopt;
        const auto quoted = valueAfter(text, nameEnd);
        if (!quoted) return std::nullopt;
        const std::string_view attribute = text.substr(name, nameEnd - name);
        const std::string_view value = text.substr(quoted->first, quoted->second - quoted->first);
        if (!plainText(value, false, "<&")) return std::nullopt;
        if (std::any_of(tag.attributes.begin(), tag.attributes.end(),
                        [&](const auto& given) { return given.first == attribute; }))
            return std::nullopt;
        tag.attributes.emplace_back(attribute, value);
        at = quoted->second + 1;
    }
}

}  // namespace

std::optional<PlainRootTag> plainRootTag(std::string_view document) {
    const std::string_view text = document.starts_with(kUtf8Bom) ? document.substr(kUtf8Bom.size()) : document;
    const std::size_t prolog = pastPlainDeclaration(text);
    if (prolog == npos) return std::nullopt;
    MarkupWalk walk(text, kSyntax, prolog);
    while (const auto markup = walk.next()) {
        // nothing but white space between the markup before the root
        if (kSyntax.pastSpace(text, walk.textFrom()) != markup->at) return std::nullopt;
        if (markup->kind == MarkupKind::StartTag) return plainTag(text, markup->body);
        if (markup->kind != MarkupKind::Comment || !plainComment(text, markup->body)) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace mirt::xml
