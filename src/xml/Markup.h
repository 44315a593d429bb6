#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// How a document's bytes spell its markup, read as the parser reads it: the one reader of markup
// that the checks on the bytes before a parse, the edits of long texts, the choice of scanner and
// the root's recognition take, and the gate before it, which passes on only the documents whose
// markup this reader reads as the parser does.
namespace mirt::xml {

// The byte order mark of UTF-8, which no reader of the markup reads as text.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// NEL (U+0085) and LINE SEPARATOR (U+2028) in UTF-8: line ends in XML 1.1, and there white space
// in markup too.
inline constexpr std::string_view kNel = "\xC2\x85", kLineSeparator = "\xE2\x80\xA8";

// The white space of the XML declaration and of text values, and of markup in XML 1.0.
inline bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
inline bool isXmlSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Whether a name may hold the byte: an ASCII letter or digit, '.', '-', '_', ':' or a byte of a
// character beyond ASCII.
inline bool isNameByte(char c) {
    static constexpr auto kNameBytes = [] {
        std::array<bool, 256> bytes{};
        for (int b = 0; b < 256; ++b)
            bytes[b] = b >= 0x80 || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
                       b == '.' || b == '-' || b == '_' || b == ':';
        return bytes;
    }();
    return kNameBytes[static_cast<unsigned char>(c)];
}

enum class XmlVersion { V1_0, V1_1 };

// White space and names in the markup of UTF-8 text, as the parser reads them in a document of
// its version: in XML 1.1 NEL (U+0085) and LINE SEPARATOR (U+2028) are white space too (the
// parser reads each as a line end), and their bytes are no name's.
class MarkupSyntax {
public:
    constexpr explicit MarkupSyntax(XmlVersion version = XmlVersion::V1_0) : xml11_(version == XmlVersion::V1_1) {}

    bool xml11() const { return xml11_; }

    // The bytes of the white space character at `at`: 0 where there is none.
    std::size_t spaceAt(std::string_view text, std::size_t at) const {
        const char c = text[at];
        if (isXmlSpace(c)) return 1;
        if (!xml11_ || static_cast<unsigned char>(c) < 0x80) return 0;
        return wideSpaceAt(text, at);
    }
    // The bytes of the white space character that ends before `end`: 0 where there is none.
    std::size_t spaceBefore(std::string_view text, std::size_t end) const;
    // Whether the byte at `at` may be a name's: isNameByte, and in XML 1.1 of no white space.
    bool isNameByteAt(std::string_view text, std::size_t at) const {
        const char c = text[at];
        if (!xml11_ || static_cast<unsigned char>(c) < 0x80) return isNameByte(c);
        return !withinWideSpace(text, at);
    }

    // Whether a name may begin with the byte at `at`: an ASCII letter, '_', ':' or a byte of a
    // character beyond ASCII (in XML 1.1 of no white space).
    bool isNameStartAt(std::string_view text, std::size_t at) const {
        const char c = text[at];
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' ||
               (static_cast<unsigned char>(c) >= 0x80 && isNameByteAt(text, at));
    }
    // Past the bytes a name may hold from `from`.
    std::size_t pastName(std::string_view text, std::size_t from) const {
        while (from < text.size() && isNameByteAt(text, from)) ++from;
        return from;
    }
    // Past the white space from `from`.
    std::size_t pastSpace(std::string_view text, std::size_t from) const {
        while (from < text.size())
            if (const std::size_t n = spaceAt(text, from))
                from += n;
            else
                break;
        return from;
    }
    // The name that ends `text` (before white space at its end), as a tag spells an attribute's
    // name before its '=': what lies after the last white space, quote, '<' or '>'.
    std::string_view nameAtEnd(std::string_view text) const;

private:
    static std::size_t wideSpaceAt(std::string_view text, std::size_t at);
    static bool withinWideSpace(std::string_view text, std::size_t at);

    bool xml11_;
};

// The XML declaration that opens a text (its first bytes "<?xml" and white space), read as far
// as its pseudo-attributes are names, '=' and quoted values, to its "?>"; whether their names,
// order and values are what XML allows the parser judges.
struct XmlDeclaration {
    std::size_t end = 0;                                // past its "?>"; 0 where it cannot be read so
    std::optional<std::string_view> version, encoding;  // as written between their quotes

    bool readable() const { return end != 0; }
};

// The XML declaration that opens `text`, or nothing where it opens with none.
std::optional<XmlDeclaration> xmlDeclarationOf(std::string_view text);

// Whether an encoding's name is one the parser reads as UTF-8: "UTF-8" or "UTF8", in any case.
bool namesUtf8(std::string_view encoding);

// Whether the bytes are UTF-8, by the vectorised check.
bool isUtf8(std::string_view bytes);

// Whether an encoding's name is spelt as XML allows, so that it may be shown as it is.
bool isEncodingName(std::string_view name);

// What a '<' opens, as the parser reads it there.
enum class MarkupKind { Comment, CData, Instruction, Declaration, EndTag, StartTag };

struct Markup {
    MarkupKind kind;
    std::size_t at;    // its '<'
    std::size_t body;  // past its opener: "<!--", "<![CDATA[", "<?", "<!", "</" or "<"
};

// How a document that the gate lets through is read: by the parser as UTF-8 (converted for it,
// whatever the document declares of its encoding), from past a UTF-8 byte order mark, and by the
// checks on its bytes with the markup syntax of its version.
struct MarkupReading {
    std::size_t text = 0;  // past the byte order mark
    MarkupSyntax syntax;
    std::optional<Markup> pastProlog;  // in the text, past its XML declaration (markupPastProlog)
};

// The gate before every reader of a document's markup: its reading, or why it is not read. A
// document is read when it is valid UTF-8 that opens with none of the zero bytes of UTF-16 or
// UCS-4 and holds no zero byte anywhere; that opens, past one byte order mark, with no other
// character the parser would pass over (a second mark, U+FFFE); that has no XML declaration or
// one that can be read (XmlDeclaration) and names no encoding but UTF-8; and that declares no
// document type before its root (a report has none). The reason of a refusal says what the
// document holds, and where it tells another encoding, that only UTF-8 is read.
struct DocumentReading {
    std::optional<MarkupReading> reading;
    std::string refusal;  // where there is no reading
};
// Whether the gate looks through the bytes for their UTF-8 too: a look at the markup before a
// parse may leave that to the parse's own gate.
enum class Utf8Check { Made, Skipped };
DocumentReading readingOf(std::string_view document, Utf8Check check = Utf8Check::Made);

// The markup syntax of a document's version as its declaration gives it (past a UTF-8 byte order
// mark), the gate aside: XML 1.0 where it has none or one that cannot be read. For a look at
// bytes that may not all be there yet.
MarkupSyntax syntaxOf(std::string_view document);

// What a document says of its encoding where that is not UTF-8, worded for a reason: by a byte
// order mark of UTF-16 or UCS-4 ("по метке порядка байтов документ в кодировке UTF-16"), by the
// zero bytes of one at its start ("по первым байтам ..."), or by the encoding its declaration
// names ("в объявлении XML указана кодировка windows-1251", the name as written where
// isEncodingName). Nothing where it says UTF-8 or nothing.
std::optional<std::string> otherEncodingClaimOf(std::string_view document);

// The end of every reason that refuses a document for its encoding.
inline constexpr std::string_view kReadsOnlyUtf8 = "программа читает отчёты только в UTF-8";

// Past the first `close` at or after `from`, or npos.
std::size_t past(std::string_view text, std::size_t from, std::string_view close);

// The markup the '<' at `at` opens: a comment, a CDATA section, a processing instruction, another
// declaration ("<!": a document type declaration, which the gate lets no parse read, or what a
// parse fails at), an end tag or else a start tag.
Markup markupAt(std::string_view text, std::size_t at);

// How a tag ends: past its '>', or at a '<' that ends it sooner (the parse ends there), or npos
// at the text's end.
struct TagEnd {
    std::size_t end;
    bool empty;  // it ends with "/>"
};

// The parts of a tag, as readTag tells them: each answers whether to read on.
struct TagParts {
    // a run of name bytes, [from, to)
    bool name(std::size_t, std::size_t) { return true; }
    // an '=' at `at`, with the name before it (as nameAtEnd finds it)
    bool equals(std::size_t, std::string_view) { return true; }
    // a quoted stretch [from, to) between its quotes (to the text's end where it has no end), and
    // whether an '=' was all but white space before it: a value
    bool quoted(std::size_t, std::size_t, bool) { return true; }
};

// Reads the tag whose name begins at `from` (past its "<" or "</") as the parser reads it: runs
// of name bytes, white space, '=' and quoted stretches, each told to `told` (a TagParts), to
// the tag's end; where `told` answers false, the reading stops there (npos).
template <class Told>
TagEnd readTag(std::string_view text, std::size_t from, const MarkupSyntax& syntax, Told& told) {
    constexpr auto npos = std::string_view::npos;
    std::size_t name = from;  // where the text before the next '=' begins
    bool valueNext = false;   // an '=' was the last thing but white space
    for (std::size_t i = from; i < text.size();) {
        const char c = text[i];
        if (syntax.isNameByteAt(text, i)) {
            const std::size_t end = syntax.pastName(text, i);
            if (!told.name(i, end)) return {npos, false};
            valueNext = false;
            i = end;
            continue;
        }
        if (c == '>') return {i + 1, i > from && text[i - 1] == '/'};
        if (c == '<') return {i, false};
        if (c == '"' || c == '\'') {
            const std::size_t close = text.find(c, i + 1);
            if (!told.quoted(i + 1, close == npos ? text.size() : close, valueNext)) return {npos, false};
            if (close == npos) break;
            valueNext = false;
            i = name = close + 1;
            continue;
        }
        if (c == '=') {
            if (!told.equals(i, syntax.nameAtEnd(text.substr(name, i - name)))) return {npos, false};
            valueNext = true;
            i = name = i + 1;
            continue;
        }
        if (const std::size_t space = syntax.spaceAt(text, i)) {
            i += space;
            continue;
        }
        valueNext = false;
        ++i;
    }
    return {npos, false};
}

// Past the tag whose name begins at `from` (readTag), or npos.
std::size_t pastTag(std::string_view text, std::size_t from, const MarkupSyntax& syntax);

// Whether the declaration is a document type declaration ("<!DOCTYPE").
bool isDocumentType(std::string_view text, const Markup& markup);

// Past the '>' that ends the document type declaration at `markup`, read from its bytes alone (no
// parse reads one): past its quoted literals, and its internal subset with the comments,
// instructions and quoted literals of its declarations, which may hold '>' and ']'; npos where it
// does not end in the text. Nothing in it is expanded or fetched.
std::size_t pastDocumentType(std::string_view text, const Markup& markup);

// Past the markup (npos where it runs to the text's end) as the parser reads it: a comment past
// its "-->", a CDATA section past its "]]>", an instruction past its "?>", a tag past its end
// (pastTag); npos for a declaration, past which no parse reads.
std::size_t pastMarkup(std::string_view text, const Markup& markup, const MarkupSyntax& syntax);

// The markup of a text in the order the parser reads it, from the first '<' at or after a place:
// next() gives each in turn, and the walk goes on past it (pastMarkup) or from where its reader
// says (goOnAt).
class MarkupWalk {
public:
    MarkupWalk(std::string_view text, const MarkupSyntax& syntax, std::size_t from = 0)
        : text_(text), syntax_(syntax), textFrom_(from), at_(from) {}

    // The next markup, or nothing past the last: the text before it runs from textFrom().
    std::optional<Markup> next();
    // Where the text before the markup next() gave begins; past the last, where the text after it
    // begins (npos: there is none).
    std::size_t textFrom() const { return textFrom_; }
    // The walk goes on from `to` (npos: the text's end) past the markup next() gave.
    void goOnAt(std::size_t to) {
        at_ = to;
        pending_.reset();
    }

private:
    std::string_view text_;
    MarkupSyntax syntax_;
    std::size_t textFrom_, at_;
    std::optional<Markup> pending_;  // given and not yet gone past
};

// The first markup of a text from `from` that is no comment or processing instruction: where its
// prolog ends, at the root's start tag, a document type or what the parse fails at there; nothing
// where there is none.
std::optional<Markup> markupPastProlog(std::string_view text, std::size_t from, const MarkupSyntax& syntax);

// Past the first start tag of a text (pastTag), or npos: the comments and processing instructions
// before it passed over (markupPastProlog). An end tag or a CDATA section before it, which the
// parse fails at, ends the look past it too; a declaration, past which no parse reads, ends it at
// the text's end.
std::size_t pastFirstStartTag(std::string_view text, const MarkupSyntax& syntax);

}  // namespace mirt::xml
