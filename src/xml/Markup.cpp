#include "xml/Markup.h"

#include <algorithm>

namespace mirt::xml {

std::size_t past(std::string_view document, std::size_t from, std::string_view close) {
    const std::size_t at = document.find(close, from);
    return at == std::string_view::npos ? at : at + close.size();
}

std::size_t pastDocumentType(std::string_view document, std::size_t from, const DocumentTypeParts& parts) {
    bool inSubset = false;
    std::size_t i = from;
    // to the last byte of the first `close` after `start`, the part before it told: false when
    // there is none
    auto skipTo = [&](DocumentTypePart part, std::string_view close, std::size_t start) {
        const std::size_t at = document.find(close, start);
        if (parts) parts(part, start, at == std::string_view::npos ? document.size() : at);
        if (at == std::string_view::npos) return false;
        i = at + close.size() - 1;
        return true;
    };
    for (; i < document.size(); ++i) {
        const char c = document[i];
        bool closed = true;
        if (c == '"' || c == '\'')
            closed = skipTo(DocumentTypePart::Literal, std::string_view(&document[i], 1), i + 1);
        else if (inSubset && document.substr(i, 4) == "<!--")
            closed = skipTo(DocumentTypePart::Comment, "-->", i + 4);
        else if (inSubset && document.substr(i, 2) == "<?")
            closed = skipTo(DocumentTypePart::Instruction, "?>", i + 2);
        else if (c == '[')
            inSubset = true;
        else if (c == ']')
            inSubset = false;
        else if (c == '>' && !inSubset)
            return i + 1;
        if (!closed) break;
    }
    return std::string_view::npos;
}

std::size_t pastTag(std::string_view document, std::size_t from) {
    for (std::size_t i = from; i < document.size(); ++i) {
        const char c = document[i];
        if (c == '>') return i + 1;
        if (c == '<') return i;
        if (c != '"' && c != '\'') continue;
        i = document.find(c, i + 1);
        if (i == std::string_view::npos) break;
    }
    return std::string_view::npos;
}

std::size_t pastFirstStartTag(std::string_view document) {
    constexpr auto npos = std::string_view::npos;
    for (std::size_t at = document.find('<'); at != npos; at = document.find('<', at)) {
        const std::string_view rest = document.substr(at);
        if (rest.starts_with("<!--"))
            at = past(document, at + 4, "-->");
        else if (rest.starts_with("<?"))
            at = past(document, at + 2, "?>");
        else if (rest.starts_with("<!"))
            at = pastDocumentType(document, at + 2);
        else
            return pastTag(document, at + 1);
        if (at == npos) return npos;
    }
    return npos;
}

std::optional<std::string_view> declarationOf(std::string_view text) {
    if (text.size() > 5 && text.substr(0, 5) == "<?xml" && isXmlSpace(text[5]))
        return text.substr(0, std::min<std::size_t>(text.size(), 4096));
    return std::nullopt;
}

std::optional<std::string_view> declared(std::string_view text, std::string_view which) {
    std::optional<std::string_view> value;
    std::size_t i = 5;  // past "<?xml"
    for (;;) {
        const std::size_t before = i;
        while (i < text.size() && isXmlSpace(text[i])) ++i;
        if (text.substr(i, 2) == "?>") return value.value_or(std::string_view());
        if (i == before) return std::nullopt;  // pseudo-attributes are parted by white space
        const std::size_t nameStart = i;
        while (i < text.size() && text[i] >= 'a' && text[i] <= 'z') ++i;
        const std::string_view name = text.substr(nameStart, i - nameStart);
        while (i < text.size() && isXmlSpace(text[i])) ++i;
        if (name.empty() || i >= text.size() || text[i] != '=') return std::nullopt;
        ++i;
        while (i < text.size() && isXmlSpace(text[i])) ++i;
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return std::nullopt;
        const char quote = text[i++];
        const std::size_t end = text.find(quote, i);
        if (end == std::string_view::npos) return std::nullopt;
        if (name == which) {
            if (value) return std::nullopt;
            value = text.substr(i, end - i);
        }
        i = end + 1;
    }
}

bool declaresXml11(std::string_view text) {
    const auto declaration = declarationOf(text);
    return declaration && declared(*declaration, "version") == std::optional<std::string_view>("1.1");
}

}  // namespace mirt::xml
