#include "xml/Markup.h"

#include "xml/ReportPasses.h"
#include "xml/XercesTestRuntime.h"
#include "xml/XercesText.h"

#include <gtest/gtest.h>

#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include <string>

namespace {

using mirt::xml::readingOf;

const std::string kOnly = ", а программа читает отчёты только в UTF-8";

std::string declaredRefusal(const std::string& encoding) {
    return "в объявлении XML указана кодировка " + encoding + kOnly +
           "; если отчёт сохранён в UTF-8, укажите encoding=\"UTF-8\"";
}

const std::string kUnreadableDeclaration =
    "объявление XML в начале документа не прочитано: его псевдоатрибуты пишутся как version=\"1.0\" "
    "encoding=\"UTF-8\", а в конце стоит \"?>\"";

std::string zeroByte(int line, int column) {
    return "в строке " + std::to_string(line) + ", столбце " + std::to_string(column) +
           " документа стоит нулевой байт (символ U+0000), которого в документе XML не бывает";
}
std::string marks(const std::string& count) {
    return "в начале документа " + count + " порядка байтов (U+FEFF), а документ XML начинается не больше чем с одной";
}
const std::string kTwoMarks = marks("две метки");
const std::string kDocumentType =
    "в документе есть объявление типа документа (<!DOCTYPE …>), которого в отчёте не бывает";

// Whatever a document declares of its encoding, and however long its declaration is, it is read
// as UTF-8 where it says UTF-8 (in either spelling, or nothing) and is valid UTF-8 that opens with
// none of the zero bytes of a wider encoding; any other is refused with the reason. So is one that
// holds a zero byte, opens with a character the parser passes over unlike the gate (a second byte
// order mark, U+FFFE), or declares a document type. The version
// its declaration gives decides the syntax of its markup. What the gate lets through a parse reads
// (or fails on) itself; what it refuses a parse fails on at once with the gate's reason.
TEST(Markup, TheGateReadsAsUtf8OnlyWhatTheParserWouldReadSo) {
    xml_test::ensureXerces();
    const std::string spaces(5000, ' ');
    struct Case {
        const char* name;
        std::string document;
        std::string refusal;  // empty: read
        bool xml11 = false;
    };
    const Case cases[] = {
        {"UTF-8 declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>ж</a>", ""},
        {"in lower case", "<?xml version='1.0' encoding='utf-8'?><a/>", ""},
        {"spelt UTF8", "<?xml version=\"1.0\" encoding=\"UTF8\"?><a/>", ""},
        {"spelt utf8", "<?xml version=\"1.0\" encoding=\"utf8\"?><a/>", ""},
        {"no encoding declared", "<?xml version=\"1.0\"?><a/>", ""},
        {"standalone too", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><a/>", ""},
        {"a declaration of more than 4,096 bytes",
         "<?xml version=\"1.0\"" + spaces + "encoding=\"UTF-8\"" + spaces + "?><a/>", ""},
        {"a byte order mark", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", ""},
        {"no declaration", "<a>ж</a>", ""},
        {"an instruction where a declaration could be", "<?xml-stylesheet href=\"a\"?><a/>", ""},
        {"too short to tell", "<a", ""},
        {"XML 1.1", "<?xml version=\"1.1\" encoding=\"UTF-8\"?><a/>", "", true},
        {"XML 1.1 after a long white space", "<?xml" + spaces + "version='1.1'?><a/>", "", true},
        {"windows-1251 declared", "<?xml version=\"1.0\" encoding=\"windows-1251\"?><a/>",
         declaredRefusal("windows-1251")},
        {"KOI8-R declared", "<?xml version=\"1.0\" encoding=\"KOI8-R\"?><a/>", declaredRefusal("KOI8-R")},
        {"ISO-8859-5 declared", "<?xml version=\"1.0\" encoding=\"iso-8859-5\"?><a/>", declaredRefusal("iso-8859-5")},
        {"US-ASCII declared", "<?xml version=\"1.0\" encoding=\"US-ASCII\"?><a/>", declaredRefusal("US-ASCII")},
        {"UTF-16 declared", "<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>", declaredRefusal("UTF-16")},
        {"EBCDIC declared", "<?xml version=\"1.0\" encoding=\"IBM037\"?><a/>", declaredRefusal("IBM037")},
        {"another name of UTF-8 to a converter", "<?xml version=\"1.0\" encoding=\"cp1208\"?><a/>",
         declaredRefusal("cp1208")},
        {"an encoding's name XML does not allow", "<?xml version=\"1.0\" encoding=\"<utf-8>\"?><a/>",
         declaredRefusal("не UTF-8")},
        {"windows-1251 declared after a long white space",
         "<?xml version=\"1.0\"" + spaces + "encoding=\"windows-1251\"?><a/>", declaredRefusal("windows-1251")},
        {"UTF-16 without a byte order mark", std::string("<\0?\0x\0m\0l\0", 10),
         "по первым байтам документ в кодировке UTF-16" + kOnly + "; сохраните отчёт в UTF-8"},
        {"UTF-16 big-endian without a declaration", std::string("\0<\0a\0/\0>", 8),
         "по первым байтам документ в кодировке UTF-16" + kOnly + "; сохраните отчёт в UTF-8"},
        {"UCS-4 without a byte order mark", std::string("<\0\0\0a\0\0\0/\0\0\0>\0\0\0", 16),
         "по первым байтам документ в кодировке UCS-4" + kOnly + "; сохраните отчёт в UTF-8"},
        {"UCS-4 big-endian without a byte order mark", std::string("\0\0\0<\0\0\0a\0\0\0/\0\0\0>", 16),
         "по первым байтам документ в кодировке UCS-4" + kOnly + "; сохраните отчёт в UTF-8"},
        {"a byte order mark of UTF-16", std::string("\xFF\xFE<\0a\0/\0>\0", 10),
         "текст документа не в кодировке UTF-8 (по метке порядка байтов документ в кодировке UTF-16)" + kOnly},
        {"an invalid byte", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xFF</a>",
         "текст документа не в кодировке UTF-8" + kOnly},
        {"a cut sequence", "<?xml version=\"1.0\"?><a>\xD0</a>", "текст документа не в кодировке UTF-8" + kOnly},
        {"an unclosed declaration", "<?xml version=\"1.0\" encoding=\"UTF-8\"", kUnreadableDeclaration},
        {"an unquoted value", "<?xml version=1.0?><a/>", kUnreadableDeclaration},
        {"encoding declared twice", "<?xml version=\"1.0\" encoding=\"UTF-8\" encoding=\"UTF-16\"?><a/>",
         kUnreadableDeclaration},
        {"version declared twice", "<?xml version=\"1.0\" version=\"1.1\"?><a/>", kUnreadableDeclaration},
        // where the parser stops or passes over what the gate would read otherwise
        {"a zero byte after the root", std::string("<a/>\n") + '\0' + "<b c=d>&e;</f>", zeroByte(2, 1)},
        {"a zero byte in the content", std::string("<?xml version=\"1.1\"?>\xC2\x85<a>ж") + '\0' + "</a>",
         zeroByte(2, 5)},
        {"a zero byte as the last", std::string("<a/>") + '\0', zeroByte(1, 5)},
        {"a zero byte past a byte order mark", std::string("\xEF\xBB\xBF") + '\0' + "<?xml version=\"1.0\"?><a/>",
         zeroByte(1, 1)},
        {"a zero byte before UTF-8 markup", std::string(1, '\0') + "<?xml version=\"1.0\"?><a/>", zeroByte(1, 1)},
        {"two byte order marks", "\xEF\xBB\xBF\xEF\xBB\xBF<?xml version=\"1.0\"?><a/>", kTwoMarks},
        {"three byte order marks", "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF<a/>", marks("3 метки")},
        {"five byte order marks", "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF<a/>", marks("5 меток")},
        {"two marks before another encoding",
         "\xEF\xBB\xBF\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"windows-1251\"?><a/>", kTwoMarks},
        {"two marks before XML 1.1", "\xEF\xBB\xBF\xEF\xBB\xBF<?xml version=\"1.1\"?>\xC2\x85<a b=\xC2\x85\"1\"/>",
         kTwoMarks},
        {"U+FFFE first", "\xEF\xBF\xBE<a/>", "в начале документа стоит символ U+FFFE, которого в документе XML не бывает"},
        {"U+FFFE past a mark", "\xEF\xBB\xBF\xEF\xBF\xBE<a/>",
         "в начале документа стоит символ U+FFFE, которого в документе XML не бывает"},
        {"a mark past the declaration, as text", "<?xml version=\"1.0\"?>\xEF\xBB\xBF<a/>", ""},
        // a report has no document type: each shape it could carry a bound or a fetch in
        {"an entity bomb",
         "<!DOCTYPE a [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><a>&b;</a>",
         kDocumentType},
        {"an external entity", "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><a>&e;</a>",
         kDocumentType},
        {"a defaulted attribute", "<!-- c --><?p ?>\n<!DOCTYPE a [<!ATTLIST a b CDATA \"x\">]><a/>", kDocumentType},
        {"a long internal subset", "<!DOCTYPE a [" + std::string(1 << 20, ' ') + "<!ELEMENT a ANY>]><a/>",
         kDocumentType},
        {"an external subset", "\xEF\xBB\xBF<!DOCTYPE a SYSTEM \"http://example.invalid/a.dtd\"><a/>", kDocumentType},
        {"a declaration past the root, where the parse fails", "<a/><!DOCTYPE a>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto gate = readingOf(c.document);
        EXPECT_EQ(gate.reading.has_value(), c.refusal.empty());
        EXPECT_EQ(gate.refusal, c.refusal);
        if (gate.reading) {
            EXPECT_EQ(gate.reading->syntax.xml11(), c.xml11);
        }
        std::string failure;
        try {
            xercesc::DefaultHandler handler;
            mirt::xml::parseReport(c.document, handler);
        } catch (const xercesc::SAXException& e) {
            failure = mirt::xml::toUtf8(e.getMessage());
        }
        if (!c.refusal.empty()) {
            EXPECT_EQ(failure, c.refusal);
        }
    }
}

// NEL (U+0085) and LINE SEPARATOR (U+2028) are white space in the markup of XML 1.1, which the
// parser reads as line ends, and bytes of names in XML 1.0 (where the parser fails at them in a tag);
// the other white space and name bytes are those of both.
TEST(Markup, WhiteSpaceAndNamesAreThoseOfTheVersion) {
    using mirt::xml::MarkupSyntax;
    using mirt::xml::XmlVersion;
    const MarkupSyntax xml10(XmlVersion::V1_0), xml11(XmlVersion::V1_1);
    const std::string text =
        "a\xC2\x85"
        "b\xE2\x80\xA8"
        "c d\tжe\xC2\xA0"
        "f";
    struct Case {
        const char* name;
        std::size_t at;
        std::size_t space10, space11;
        bool name10, name11;
    };
    const Case cases[] = {
        {"a letter", 0, 0, 0, true, true},
        {"NEL's first byte", 1, 0, 2, true, false},
        {"NEL's second byte", 2, 0, 0, true, false},
        {"LINE SEPARATOR's first byte", 4, 0, 3, true, false},
        {"LINE SEPARATOR's second byte", 5, 0, 0, true, false},
        {"LINE SEPARATOR's third byte", 6, 0, 0, true, false},
        {"a space", 8, 1, 1, false, false},
        {"a tab", 10, 1, 1, false, false},
        {"a Cyrillic letter", 11, 0, 0, true, true},
        {"NO-BREAK SPACE, a name's byte to both", 14, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(xml10.spaceAt(text, c.at), c.space10);
        EXPECT_EQ(xml11.spaceAt(text, c.at), c.space11);
        EXPECT_EQ(xml10.isNameByteAt(text, c.at), c.name10);
        EXPECT_EQ(xml11.isNameByteAt(text, c.at), c.name11);
    }
    EXPECT_EQ(xml11.pastName(text, 0), 1u);
    EXPECT_EQ(xml10.pastName(text, 0), 8u);
    EXPECT_EQ(xml11.nameAtEnd("<x a\xC2\x85xmlns:p"), "xmlns:p");
    EXPECT_EQ(xml11.nameAtEnd("<x a\xE2\x80\xA8xmlns \xC2\x85"), "xmlns");
    EXPECT_EQ(xml10.nameAtEnd("<x a\xC2\x85xmlns:p"), "a\xC2\x85xmlns:p");
    EXPECT_EQ(xml11.spaceBefore("x\xC2\x85", 3), 2u);
    EXPECT_EQ(xml11.spaceBefore("x\xE2\x80\xA8", 4), 3u);
    EXPECT_EQ(xml10.spaceBefore("x\xE2\x80\xA8", 4), 0u);
}

// Every reader of the markup finds it where the parser does: a comment, an instruction and a CDATA
// section are read to their ends, whatever they hold (a quote, a '>', a ']', the opener of another
// kind), a tag to its '>' past quoted values, or to a '<' that ends it sooner (where the parse
// ends); the first start tag past all of them, as the gate finds it too. No parse reads past a
// declaration.
TEST(Markup, EveryReaderFindsTheMarkupWhereTheParserDoes) {
    using mirt::xml::MarkupSyntax;
    const MarkupSyntax syntax;
    constexpr auto npos = std::string_view::npos;
    struct Case {
        const char* name;
        std::string text;  // the first start tag ends before "|", which is left out
        bool found = true;
    };
    const Case cases[] = {
        {"a plain root", "<a>|<b/>"},
        {"after a declaration", "<?xml version=\"1.0\"?>\n<a b=\"1\">|"},
        {"after a comment and an instruction holding markup", "<!-- <b> ' \" --><?pi <c> '?><!-- ]]> -->\n<a>|"},
        {"a quoted '>' and '<' in a value", "<a b='>' c=\"<\">|<d/>"},
        {"a start tag cut off by the next '<'", "<a b='1' |<c/>"},
        {"an empty-element tag", "<a/>|"},
        {"a document type declaration, past which no parse reads", "<!DOCTYPE a><a>", false},
        {"an end tag before any start tag, where the parse ends", "</a>|<b>"},
        {"a CDATA section before any start tag, where the parse ends", "<![CDATA[<a>]]>|<b>"},
        {"none", "<!-- <a> -->", false},
        {"a comment without its end", "<!-- <a>", false},
        {"a start tag without its end", "<a b='>'", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t mark = c.text.find('|');
        std::string text = c.text;
        if (mark != npos) text.erase(mark, 1);
        EXPECT_EQ(mirt::xml::pastFirstStartTag(text, syntax), c.found ? mark : npos);
        // and the gate's reading, which the parses take it from
        if (const auto gate = readingOf(text); gate.reading) {
            const auto& first = gate.reading->pastProlog;
            EXPECT_EQ(first ? mirt::xml::pastMarkup(text, *first, syntax) : npos, c.found ? mark : npos);
        }
    }
    // each kind of markup, and where the parser reads on past it
    const struct {
        std::string text;
        mirt::xml::MarkupKind kind;
        std::size_t past;
    } kinds[] = {
        {"<!-- a -->x", mirt::xml::MarkupKind::Comment, 10},
        {"<![CDATA[ ]]> ]]>x", mirt::xml::MarkupKind::CData, 13},
        {"<?p ?> ?>x", mirt::xml::MarkupKind::Instruction, 6},
        {"<!DOCTYPE a>x", mirt::xml::MarkupKind::Declaration, npos},
        {"</a >x", mirt::xml::MarkupKind::EndTag, 5},
        {"<a b='>'>x", mirt::xml::MarkupKind::StartTag, 9},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.text);
        const auto markup = mirt::xml::markupAt(k.text, 0);
        EXPECT_EQ(markup.kind, k.kind);
        EXPECT_EQ(mirt::xml::pastMarkup(k.text, markup, syntax), k.past);
    }
}

}  // namespace
