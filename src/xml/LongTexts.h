#pragma once

#include "xml/Markup.h"

#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace mirt::xml {

// Where the text a parse reads differs from the document's. Xerces-C holds a comment whole
// before it hands it on, and a CDATA section whole before it hands on its text, each in a buffer
// it doubles as it grows: the body of a comment of at least kLong bytes is left out (no handler
// reads comments), and a CDATA section of at least kLong bytes is ended and begun again every
// kLong bytes ("]]><![CDATA[" read in between), which hands the handlers the same text in pieces.
// What the parse tells of where it is (the line and column of its locator and of its errors) is
// taken back to the document's; an error told within text read in between is the pieces' own (a
// CDATA section where no text may stand is an error once for every section).
class InputEdits {
public:
    static constexpr std::size_t kLong = std::size_t{1} << 20;
    // what the parse reads between two pieces of a section
    static constexpr std::u16string_view kPieceBreak = u"]]><![CDATA[";

    struct Edit {
        std::size_t from, to;  // the document's bytes [from, to) the parse passes over
        bool split;            // the parse reads "]]><![CDATA[" at `from` (`to` is `from`)
        // the parser's line and column before the edit; the document's after it
        XMLFileLoc line, column, documentLine, documentColumn;
    };

    // The edits of a document the gate lets through (ReportInputSource), from its text past its
    // byte order mark, in the markup syntax of its version: the comments and CDATA sections are
    // found as the parser reads them (inside no tag or processing instruction, and before any
    // declaration, past which no parse reads). A document with no "<!" or "<?" before a stretch of
    // kLong bytes costs a look for its '!' and '?' and no more.
    InputEdits(std::string_view text, const MarkupSyntax& syntax);

    bool empty() const { return edits_.empty(); }
    const std::vector<Edit>& edits() const { return edits_; }

    // The document's line and column where the parse tells `line` and `column`.
    std::pair<XMLFileLoc, XMLFileLoc> inDocument(XMLFileLoc line, XMLFileLoc column) const;
    // Whether the parse tells a place inside text read between the pieces of a section.
    bool withinPieceBreak(XMLFileLoc line, XMLFileLoc column) const;

private:
    // The last edit at or before the parser's place, or null. The parser is at an edit's place
    // only once it has read all before it, and none of the edit (or at the document's end).
    const Edit* before(XMLFileLoc line, XMLFileLoc column) const;

    std::vector<Edit> edits_;
};

// The edits of InputEdits in a text the parse reads as UTF-16 (past a byte order mark), the
// parser's lines counted as XML 1.1 counts them where the syntax is of XML 1.1 (NEL and LINE
// SEPARATOR end lines).
std::vector<InputEdits::Edit> longTextEdits(std::string_view text, const MarkupSyntax& syntax);

// The line and column the parser tells of the character at `offset` of valid UTF-8 text read as
// an element's text in a document of the syntax's version: CR LF, CR and LF end lines (in XML 1.1
// NEL and LINE SEPARATOR too), and each UTF-16 unit takes a column.
std::pair<XMLFileLoc, XMLFileLoc> placeOf(std::string_view text, std::size_t offset,
                                          const MarkupSyntax& syntax = MarkupSyntax());

// The same of text read as markup, as the prolog before the root is (its comments, instructions
// and tags): there NEL and LINE SEPARATOR of an XML 1.0 document take no column.
std::pair<XMLFileLoc, XMLFileLoc> placeInMarkupOf(std::string_view text, std::size_t offset,
                                                  const MarkupSyntax& syntax);

}  // namespace mirt::xml
