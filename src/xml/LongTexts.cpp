#include "xml/LongTexts.h"

#include "xml/Markup.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace mirt::xml {

namespace {

using Edit = InputEdits::Edit;

// Whether the text may hold a comment or a CDATA section of InputEdits::kLong bytes or more, its
// markup read as the parser reads it: a look at every "<!" and "<?", the text of a comment,
// section or processing instruction passed over to its end; no parse reads past a declaration.
// A "<!" or "<?" within a tag is read as markup too: the parse ends at the '<'.
bool mayHoldLongText(std::string_view text, const MarkupSyntax& syntax) {
    constexpr auto npos = std::string_view::npos;
    // the next '!' and '?' at or after where each was last looked for: each is looked for once
    // past what was passed over, so that the whole look costs a pass of memchr for each
    std::size_t nextBang = 0, nextQuestion = 0;
    auto next = [&](char c, std::size_t& cursor, std::size_t from) {
        if (cursor != npos && cursor < from) cursor = text.find(c, from);
        return cursor;
    };
    // whether the text from `from` to `close` (or to the text's end) is long
    auto longTo = [&](std::size_t from, std::string_view close) {
        const std::size_t end = text.find(close, from);
        return (end == npos ? text.size() : end) - from >= InputEdits::kLong;
    };
    for (std::size_t from = 1; from < text.size();) {
        const std::size_t at = std::min(next('!', nextBang, from), next('?', nextQuestion, from));
        if (at == npos) return false;
        if (text[at - 1] != '<') {
            from = at + 1;
            continue;
        }
        const Markup markup = markupAt(text, at - 1);
        if (markup.kind == MarkupKind::Comment && longTo(markup.body, "-->")) return true;
        if (markup.kind == MarkupKind::CData && longTo(markup.body, "]]>")) return true;
        const std::size_t end = pastMarkup(text, markup, syntax);
        if (end == npos) return false;
        from = end;
    }
    return false;
}

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// How the parser reads a stretch of text: as an element's text (its fast road, which gives NEL
// and LINE SEPARATOR of an XML 1.0 document a column) or as the text of a comment, a CDATA
// section or markup (a character at a time, which gives them none).
enum class Read { AsContent, AsMarkup };

// The columns the parser moves over valid UTF-8 text within a line: one for each UTF-16 unit
// (two for a character beyond U+FFFF), but for NEL and LINE SEPARATOR read as markup.
XMLFileLoc columnsOf(std::string_view text, Read read) {
    XMLFileLoc units = 0;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        units += ((b & 0xC0) != 0x80) + (b >= 0xF0);
    }
    if (read == Read::AsMarkup)
        for (const std::string_view unseen : {kNel, kLineSeparator})
            for (std::size_t at = text.find(unseen); at != std::string_view::npos; at = text.find(unseen, at + 1))
                --units;
    return units;
}

// Where the parser's line and column move over a stretch of text: the line ends it holds (CR LF
// one end, as the parser reads it; a stretch never ends between the two) and the units after the
// last of them, or all its units.
struct Move {
    XMLFileLoc lines = 0, units = 0;
};

Move moveOver(std::string_view text, bool xml11, Read read) {
    Move move;
    std::size_t lineStart = 0;
    if (xml11) {
        // NEL and LINE SEPARATOR end lines too, CR NEL as one
        for (std::size_t i = 0; i < text.size();) {
            const std::string_view rest = text.substr(i);
            std::size_t end = 0;  // bytes of the line end here
            if (rest.starts_with('\r'))
                end = rest.substr(1).starts_with('\n') ? 2 : rest.substr(1).starts_with(kNel) ? 3 : 1;
            else if (rest.starts_with('\n'))
                end = 1;
            else if (rest.starts_with(kNel))
                end = kNel.size();
            else if (rest.starts_with(kLineSeparator))
                end = kLineSeparator.size();
            if (end == 0) {
                ++i;
                continue;
            }
            ++move.lines;
            i += end;
            lineStart = i;
        }
    } else {
        const char* const begin = text.data();
        const char* const end = begin + text.size();
        for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '\n', end - p))); ++p) {
            ++move.lines;
            lineStart = static_cast<std::size_t>(p - begin) + 1;
        }
        for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '\r', end - p))); ++p) {
            if (p + 1 < end && p[1] == '\n') continue;  // counted with its LF
            ++move.lines;
            lineStart = std::max(lineStart, static_cast<std::size_t>(p - begin) + 1);
        }
    }
    move.units = columnsOf(text.substr(lineStart), read);
    return move;
}

struct Place {
    XMLFileLoc line = 1, column = 1;
    void go(const Move& move) {
        if (move.lines != 0) line += move.lines, column = 1;
        column += move.units;
    }
};

// Where the character that the parser ends a comment at lies in [from, to): the first one no
// XML document may hold (a control character, U+FFFE, U+FFFF; in XML 1.1 also DEL and the other
// C1 controls but NEL), else `to`.
std::size_t firstForbidden(std::string_view text, std::size_t from, std::size_t to, bool xml11) {
    for (std::size_t i = from; i < to; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0x20 && b != 0x7F && b != 0xC2 && b != 0xEF) continue;  // nearly every byte of a text
        const std::string_view at = text.substr(i, 3);
        // after 0xC2 a continuation byte: up to 0x9F a C1 control
        const bool forbidden =
            b < 0x20    ? b != '\t' && b != '\n' && b != '\r'
            : b == 0xEF ? at == "\xEF\xBF\xBE" || at == "\xEF\xBF\xBF"
                        : xml11 && (b == 0x7F || (static_cast<unsigned char>(at[1]) <= 0x9F && at[1] != '\x85'));
        if (forbidden) return i;
    }
    return to;
}

// The edits found by walking the markup of the text as the parser reads it.
class LongTexts {
public:
    LongTexts(std::string_view text, const MarkupSyntax& syntax) : text_(text), syntax_(syntax) {}

    std::vector<Edit> edits() && {
        MarkupWalk walk(text_, syntax_);
        while (const auto markup = walk.next()) {
            if (markup->kind == MarkupKind::Comment) {
                comment(markup->body);
            } else if (markup->kind == MarkupKind::CData) {
                const std::size_t end = text_.find("]]>", markup->body);
                section(markup->body, end == std::string_view::npos ? text_.size() : end);
            }
        }
        return std::move(edits_);
    }

private:
    // The body of a comment from `from`: what the parser reads of it before its end (or the "--"
    // it fails at) or a character it fails at is passed over.
    void comment(std::size_t from) {
        const std::size_t dashes = text_.find("--", from);
        const std::size_t end =
            firstForbidden(text_, from, dashes == std::string_view::npos ? text_.size() : dashes, syntax_.xml11());
        if (end - from < InputEdits::kLong) return;
        keepTo(from);
        Edit edit{.from = from, .to = end, .split = false, .line = parser_.line, .column = parser_.column};
        document_.go(moveOver(text_.substr(from, end - from), syntax_.xml11(), Read::AsMarkup));
        edit.documentLine = document_.line;
        edit.documentColumn = document_.column;
        edits_.push_back(edit);
        kept_ = end;
    }

    // The text of a CDATA section [from, end): broken every kLong bytes, at a character that is
    // not the LF or NEL of a CR before it.
    void section(std::size_t from, std::size_t end) {
        for (std::size_t at = from + InputEdits::kLong; at < end; at += InputEdits::kLong) {
            while (at < end && (isContinuation(text_[at]) || endsLineWithCrBefore(at))) ++at;
            if (at >= end) break;
            if (kept_ < from) keepTo(from);
            keepTo(at, Read::AsMarkup);
            edits_.push_back({.from = at,
                              .to = at,
                              .split = true,
                              .line = parser_.line,
                              .column = parser_.column,
                              .documentLine = document_.line,
                              .documentColumn = document_.column});
            parser_.column += InputEdits::kPieceBreak.size();
        }
    }

    // Whether the character at `at` ends one line with the CR before it.
    bool endsLineWithCrBefore(std::size_t at) const {
        return text_[at - 1] == '\r' &&
               (text_[at] == '\n' || (syntax_.xml11() && text_.compare(at, kNel.size(), kNel) == 0));
    }

    // Both places past the text read as the document has it, up to `to`. Read as an element's
    // text, as most of a report is; what is read otherwise gives a place off by a column for
    // each NEL or LINE SEPARATOR in it on the line, which no report holds in its markup.
    void keepTo(std::size_t to, Read read = Read::AsContent) {
        const Move move = moveOver(text_.substr(kept_, to - kept_), syntax_.xml11(), read);
        parser_.go(move);
        document_.go(move);
        kept_ = to;
    }

    std::string_view text_;
    MarkupSyntax syntax_;
    std::vector<Edit> edits_;
    std::size_t kept_ = 0;  // where the places are
    Place parser_, document_;
};

}  // namespace

std::vector<InputEdits::Edit> longTextEdits(std::string_view text, const MarkupSyntax& syntax) {
    if (!mayHoldLongText(text, syntax)) return {};
    return LongTexts(text, syntax).edits();
}

InputEdits::InputEdits(std::string_view text, const MarkupSyntax& syntax) : edits_(longTextEdits(text, syntax)) {}

std::pair<XMLFileLoc, XMLFileLoc> placeOf(std::string_view text, std::size_t offset, const MarkupSyntax& syntax) {
    Place place;
    place.go(moveOver(text.substr(0, offset), syntax.xml11(), Read::AsContent));
    return {place.line, place.column};
}

std::pair<XMLFileLoc, XMLFileLoc> placeInMarkupOf(std::string_view text, std::size_t offset,
                                                  const MarkupSyntax& syntax) {
    Place place;
    place.go(moveOver(text.substr(0, offset), syntax.xml11(), Read::AsMarkup));
    return {place.line, place.column};
}

const InputEdits::Edit* InputEdits::before(XMLFileLoc line, XMLFileLoc column) const {
    const auto after = std::partition_point(edits_.begin(), edits_.end(), [&](const Edit& e) {
        return e.line < line || (e.line == line && e.column <= column);
    });
    return after == edits_.begin() ? nullptr : &*(after - 1);
}

std::pair<XMLFileLoc, XMLFileLoc> InputEdits::inDocument(XMLFileLoc line, XMLFileLoc column) const {
    const Edit* e = before(line, column);
    if (!e) return {line, column};
    if (line != e->line) return {line - e->line + e->documentLine, column};
    const XMLFileLoc end = e->column + (e->split ? kPieceBreak.size() : 0);
    if (column <= end) return {e->documentLine, e->documentColumn};
    return {e->documentLine, e->documentColumn + (column - end)};
}

bool InputEdits::withinPieceBreak(XMLFileLoc line, XMLFileLoc column) const {
    const Edit* e = before(line, column);
    return e && e->split && line == e->line && column > e->column && column <= e->column + kPieceBreak.size();
}

}  // namespace mirt::xml
