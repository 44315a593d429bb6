#include "xml/Markup.h"

#include "values/AsciiCase.h"
#include "xml/LongTexts.h"

#include <simdjson.h>

#include <algorithm>
#include <string>

namespace mirt::xml {

namespace {

std::string_view withoutBom(std::string_view document) {
    return document.starts_with(kUtf8Bom) ? document.substr(kUtf8Bom.size()) : document;
}

// What the zero bytes among the first four of a document tell of its encoding, where they stand as
// in text that begins with ASCII, as markup does: UTF-16 where every other byte is zero, UCS-4 where
// three of four are (in either byte order). Nothing where they stand otherwise, as past a UTF-8
// byte order mark, or where none is.
std::optional<std::string> wideEncodingOf(std::string_view document) {
    if (document.size() < 4) return std::nullopt;
    unsigned zeros = 0;  // a bit for each zero byte, the first byte's lowest
    for (std::size_t i = 0; i < 4; ++i)
        if (document[i] == '\0') zeros |= 1u << i;
    if (zeros == 0b0101 || zeros == 0b1010) return "UTF-16";
    if (zeros == 0b0111 || zeros == 0b1110) return "UCS-4";
    return std::nullopt;
}

// The byte order marks of UTF-16 and UCS-4.
std::optional<std::string> markedEncodingOf(std::string_view document) {
    if (document.starts_with(std::string_view("\x00\x00\xFE\xFF", 4)) ||
        document.starts_with(std::string_view("\xFF\xFE\x00\x00", 4)))
        return "UCS-4";
    if (document.starts_with("\xFE\xFF") || document.starts_with("\xFF\xFE")) return "UTF-16";
    return std::nullopt;
}

// The markup syntax of the version a document's XML declaration gives (XML 1.0 where there is none).
MarkupSyntax syntaxOfDeclaration(const std::optional<XmlDeclaration>& declaration) {
    const bool xml11 = declaration && declaration->readable() && declaration->version == "1.1";
    return MarkupSyntax(xml11 ? XmlVersion::V1_1 : XmlVersion::V1_0);
}

// U+FFFE in UTF-8, which the parser passes over at the start of a text as a mark of UTF-16's other
// byte order.
constexpr std::string_view kSwappedMark = "\xEF\xBF\xBE";

// "две метки", "3 метки", "5 меток": the byte order marks a text begins with.
std::string marksOf(std::size_t marks) {
    if (marks == 2) return "две метки";
    const std::size_t last = marks % 10, tens = marks % 100 / 10;
    const char* noun = tens == 1 || last == 0 || last >= 5 ? "меток" : last == 1 ? "метка" : "метки";
    return std::to_string(marks) + " " + noun;
}

std::string declaredEncodingClaim(std::string_view encoding) {
    return "в объявлении XML указана кодировка " +
           (isEncodingName(encoding) ? std::string(encoding) : std::string("не UTF-8"));
}

}  // namespace

std::size_t MarkupSyntax::spaceBefore(std::string_view text, std::size_t end) const {
    if (end == 0) return 0;
    if (isXmlSpace(text[end - 1])) return 1;
    if (!xml11_) return 0;
    if (end >= 2 && text.substr(end - 2, 2) == kNel) return 2;
    if (end >= 3 && text.substr(end - 3, 3) == kLineSeparator) return 3;
    return 0;
}

std::size_t MarkupSyntax::wideSpaceAt(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at, 3);
    if (rest.starts_with(kNel)) return 2;
    if (rest == kLineSeparator) return 3;
    return 0;
}

bool MarkupSyntax::withinWideSpace(std::string_view text, std::size_t at) {
    // the byte is one of NEL's two or LINE SEPARATOR's three
    for (std::size_t back = 0; back < 3 && back <= at; ++back) {
        const std::size_t n = wideSpaceAt(text, at - back);
        if (n > back) return true;
    }
    return false;
}

std::string_view MarkupSyntax::nameAtEnd(std::string_view text) const {
    std::size_t end = text.size();
    while (const std::size_t n = spaceBefore(text, end)) end -= n;
    std::size_t start = end;
    while (start > 0) {
        const char c = text[start - 1];
        if (c == '"' || c == '\'' || c == '<' || c == '>' || spaceBefore(text, start) != 0) break;
        --start;
    }
    return text.substr(start, end - start);
}

std::optional<XmlDeclaration> xmlDeclarationOf(std::string_view text) {
    if (text.size() <= 5 || !text.starts_with("<?xml") || !isXmlSpace(text[5])) return std::nullopt;
    XmlDeclaration declaration;
    auto skipSpace = [&](std::size_t i) {
        while (i < text.size() && isXmlSpace(text[i])) ++i;
        return i;
    };
    for (std::size_t i = 5;;) {
        i = skipSpace(i);
        if (text.substr(i, 2) == "?>") {
            declaration.end = i + 2;
            return declaration;
        }
        const std::size_t nameStart = i;
        while (i < text.size() && ((text[i] >= 'a' && text[i] <= 'z') || (text[i] >= 'A' && text[i] <= 'Z'))) ++i;
        const std::string_view name = text.substr(nameStart, i - nameStart);
        i = skipSpace(i);
        if (name.empty() || i >= text.size() || text[i] != '=') break;
        i = skipSpace(i + 1);
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) break;
        const std::size_t end = text.find(text[i], i + 1);
        if (end == std::string_view::npos) break;
        const std::string_view value = text.substr(i + 1, end - i - 1);
        std::optional<std::string_view>* field = name == "version"    ? &declaration.version
                                                 : name == "encoding" ? &declaration.encoding
                                                                      : nullptr;
        if (field) {
            if (*field) break;  // given twice: which one the parser takes is its own affair
            *field = value;
        }
        i = end + 1;
    }
    return XmlDeclaration{};
}

bool namesUtf8(std::string_view encoding) {
    return values::equalsIgnoreAsciiCase(encoding, "UTF-8") || values::equalsIgnoreAsciiCase(encoding, "UTF8");
}

bool isEncodingName(std::string_view name) {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    auto rest = [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-'; };
    return !name.empty() && letter(name.front()) && std::all_of(name.begin() + 1, name.end(), rest);
}

namespace {
// simdjson chooses the processor's instructions at its first use, in functions that cannot throw:
// where the choice finds no memory, the process ends. Made as the program starts, where such a
// failure is a start failure that says so (platform::endAStartWithoutMemory).
[[maybe_unused]] const bool simdjsonChosen = !simdjson::get_active_implementation()->name().empty();
}  // namespace

bool isUtf8(std::string_view bytes) { return simdjson::validate_utf8(bytes.data(), bytes.size()); }

DocumentReading readingOf(std::string_view document, Utf8Check check) {
    const std::string_view text = withoutBom(document);
    const std::string only = ", а " + std::string(kReadsOnlyUtf8);
    if (check == Utf8Check::Made && !isUtf8(document)) {
        const auto claim = otherEncodingClaimOf(document);
        return {.refusal =
                    "текст документа не в кодировке UTF-8" + (claim ? " (" + *claim + ")" : std::string()) + only};
    }
    if (const auto wide = wideEncodingOf(document))
        return {.refusal = "по первым байтам документ в кодировке " + *wide + only + "; сохраните отчёт в UTF-8"};
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos) {
        const auto [line, column] = placeOf(text, zero, syntaxOf(document));
        return {.refusal = "в строке " + std::to_string(line) + ", столбце " + std::to_string(column) +
                           " документа стоит нулевой байт (символ U+0000), которого в документе XML не бывает"};
    }
    // the parser passes over one mark more, read as UTF-16: a text does not begin with it
    if (text.starts_with(kUtf8Bom)) {
        std::size_t marks = 1;
        for (std::string_view rest = text; rest.starts_with(kUtf8Bom); rest.remove_prefix(kUtf8Bom.size())) ++marks;
        return {.refusal = "в начале документа " + marksOf(marks) +
                           " порядка байтов (U+FEFF), а документ XML начинается не больше чем с одной"};
    }
    if (text.starts_with(kSwappedMark))
        return {.refusal = "в начале документа стоит символ U+FFFE, которого в документе XML не бывает"};
    const auto declaration = xmlDeclarationOf(text);
    if (declaration && !declaration->readable())
        return {.refusal =
                    "объявление XML в начале документа не прочитано: его псевдоатрибуты пишутся как "
                    "version=\"1.0\" encoding=\"UTF-8\", а в конце стоит \"?>\""};
    if (declaration && declaration->encoding && !namesUtf8(*declaration->encoding))
        return {.refusal = declaredEncodingClaim(*declaration->encoding) + only +
                           "; если отчёт сохранён в UTF-8, укажите encoding=\"UTF-8\""};
    const MarkupSyntax syntax = syntaxOfDeclaration(declaration);
    const auto pastProlog = markupPastProlog(text, declaration ? declaration->end : 0, syntax);
    if (pastProlog && isDocumentType(text, *pastProlog))
        return {.refusal = "в документе есть объявление типа документа (<!DOCTYPE …>), которого в отчёте не бывает"};
    return {.reading =
                MarkupReading{.text = document.size() - text.size(), .syntax = syntax, .pastProlog = pastProlog}};
}

MarkupSyntax syntaxOf(std::string_view document) { return syntaxOfDeclaration(xmlDeclarationOf(withoutBom(document))); }

std::optional<std::string> otherEncodingClaimOf(std::string_view document) {
    if (auto marked = markedEncodingOf(document)) return "по метке порядка байтов документ в кодировке " + *marked;
    if (auto wide = wideEncodingOf(document)) return "по первым байтам документ в кодировке " + *wide;
    const auto declaration = xmlDeclarationOf(withoutBom(document));
    if (!declaration || !declaration->readable() || !declaration->encoding || namesUtf8(*declaration->encoding))
        return std::nullopt;
    return declaredEncodingClaim(*declaration->encoding);
}

std::size_t past(std::string_view text, std::size_t from, std::string_view close) {
    const std::size_t at = text.find(close, from);
    return at == std::string_view::npos ? at : at + close.size();
}

Markup markupAt(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("<!--")) return {MarkupKind::Comment, at, at + 4};
    if (rest.starts_with("<![CDATA[")) return {MarkupKind::CData, at, at + 9};
    if (rest.starts_with("<?")) return {MarkupKind::Instruction, at, at + 2};
    if (rest.starts_with("<!")) return {MarkupKind::Declaration, at, at + 2};
    if (rest.starts_with("</")) return {MarkupKind::EndTag, at, at + 2};
    return {MarkupKind::StartTag, at, at + 1};
}

std::size_t pastTag(std::string_view text, std::size_t from, const MarkupSyntax& syntax) {
    TagParts none;
    return readTag(text, from, syntax, none).end;
}

bool isDocumentType(std::string_view text, const Markup& markup) {
    return markup.kind == MarkupKind::Declaration && text.substr(markup.body).starts_with("DOCTYPE");
}

std::size_t pastDocumentType(std::string_view text, const Markup& markup) {
    bool subset = false;     // within the internal subset
    bool declaring = false;  // within a declaration of the subset
    // a literal, comment or instruction without its end ends the walk (npos)
    for (std::size_t at = markup.body; at < text.size();) {
        const char c = text[at];
        if (c == '"' || c == '\'') {
            at = past(text, at + 1, std::string_view(&text[at], 1));
        } else if (!subset) {
            if (c == '>') return at + 1;
            subset = c == '[';
            ++at;
        } else if (declaring) {
            declaring = c != '>';
            ++at;
        } else if (c == '<') {
            const Markup inner = markupAt(text, at);
            if (inner.kind == MarkupKind::Comment || inner.kind == MarkupKind::Instruction) {
                at = past(text, inner.body, inner.kind == MarkupKind::Comment ? "-->" : "?>");
            } else {
                declaring = true;
                at = inner.body;
            }
        } else {
            subset = c != ']';
            ++at;
        }
    }
    return std::string_view::npos;
}

std::size_t pastMarkup(std::string_view text, const Markup& markup, const MarkupSyntax& syntax) {
    switch (markup.kind) {
        case MarkupKind::Comment:
            return past(text, markup.body, "-->");
        case MarkupKind::CData:
            return past(text, markup.body, "]]>");
        case MarkupKind::Instruction:
            return past(text, markup.body, "?>");
        case MarkupKind::Declaration:
            return std::string_view::npos;
        case MarkupKind::EndTag:
        case MarkupKind::StartTag:
            return pastTag(text, markup.body, syntax);
    }
    return std::string_view::npos;
}

std::optional<Markup> MarkupWalk::next() {
    if (pending_) goOnAt(pastMarkup(text_, *pending_, syntax_));
    textFrom_ = at_;
    const std::size_t at = at_ < text_.size() ? text_.find('<', at_) : std::string_view::npos;
    if (at == std::string_view::npos) return std::nullopt;
    pending_ = markupAt(text_, at);
    return pending_;
}

std::optional<Markup> markupPastProlog(std::string_view text, std::size_t from, const MarkupSyntax& syntax) {
    MarkupWalk walk(text, syntax, from);
    while (const auto markup = walk.next())
        if (markup->kind != MarkupKind::Comment && markup->kind != MarkupKind::Instruction) return markup;
    return std::nullopt;
}

std::size_t pastFirstStartTag(std::string_view text, const MarkupSyntax& syntax) {
    // where the parse decides: at the root's start tag, or at a tag or section that may not stand
    // before it
    const auto markup = markupPastProlog(text, 0, syntax);
    return markup ? pastMarkup(text, *markup, syntax) : std::string_view::npos;
}

}  // namespace mirt::xml
