#include "xml/XmlInputSafety.h"

#include "xml/MarkupBounds.h"

#include "support/TimeBound.h"
#include "xml/XercesTestRuntime.h"
#include "xml/ReportPasses.h"
#include "xml/XercesText.h"

#include <gtest/gtest.h>

#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include <string>

namespace {

const std::string kAttributes = "Превышено допустимое число атрибутов элемента: 100";
const std::string kDeclarations = "Превышено допустимое число объявлений пространств имён: 100";
const std::string kWindows1251 =
    "в объявлении XML указана кодировка windows-1251, а программа читает отчёты только в UTF-8; если отчёт "
    "сохранён в UTF-8, укажите encoding=\"UTF-8\"";
const std::string kUtf16 =
    "по первым байтам документ в кодировке UTF-16, а программа читает отчёты только в UTF-8; сохраните отчёт в UTF-8";

// `count` pieces `piece(i)`, i counting from `from`.
template <class Piece>
std::string many(std::size_t count, const Piece& piece, std::size_t from = 0) {
    std::string out;
    for (std::size_t i = from; i < from + count; ++i) out += piece(i);
    return out;
}

std::string attribute(std::size_t i) { return " a" + std::to_string(i) + "=\"x\""; }

// `piece` with the space it begins with given as `space`.
template <class Piece>
auto parted(const Piece& piece, std::string space) {
    return [=](std::size_t i) { return space + piece(i).substr(1); };
}
std::string declaration(std::size_t i) { return " xmlns:p" + std::to_string(i) + "=\"urn:" + std::to_string(i) + "\""; }

// The fewest pieces `piece(0)`, `piece(1)`, ... for which a document of them and `fixedBytes`
// bytes more counts more than `bound` of its size, each piece counting `counted` towards it.
template <class Piece, class Bound>
std::size_t fewestPastBound(std::size_t fixedBytes, const Piece& piece, std::size_t counted, const Bound& bound) {
    std::size_t size = fixedBytes, total = 0, count = 0;
    for (; total <= bound(size); ++count) {
        size += piece(count).size();
        total += counted;
    }
    return count;
}

// ASCII text as UTF-16LE bytes.
std::string utf16le(const std::string& ascii) {
    std::string out;
    for (char c : ascii) out.append({c, '\0'});
    return out;
}

// What a plain parse refuses the document for, as the guard every parser gets words it; empty
// when it reads the document whole.
std::string refusalOfTheParse(const std::string& document) {
    struct Failing final : xercesc::DefaultHandler {
        void fatalError(const xercesc::SAXParseException& e) override { throw e; }
    } handler;
    try {
        mirt::xml::parseReport(document, handler);
    } catch (const xercesc::SAXException& e) {
        return mirt::xml::toUtf8(e.getMessage());
    }
    return "";
}

// A plain document of some `bytes` bytes: elements of one name side by side, with an attribute.
std::string plainOfSize(std::size_t bytes) {
    return "<a>" + many(bytes / 12, [](std::size_t) { return std::string("<b c='1'/>\n "); }) + "</a>";
}

// `count` elements, each holding the next, with `piece(i)` in the start tag of the i-th.
template <class Piece>
std::string nested(std::size_t count, const Piece& piece) {
    return many(count, [&](std::size_t i) { return "<b" + piece(i) + ">"; }) +
           many(count, [](std::size_t) { return std::string("</b>"); });
}

// The bytes are refused for what the parse refuses: as many attributes on one element as the
// bound passes and one more is refused, and so are the namespace declarations in scope at once,
// those of the open elements and the element's own, wherever they stand. The declarations of
// elements side by side, or of elements closed again, do not add up. What no tag holds (text,
// values, comments, instructions, CDATA) counts for nothing. A document in another encoding than
// UTF-8 is refused for that, by the bytes and by the parse alike.
TEST(XmlInputSafety, TheBytesAreRefusedForTheAttributesAndDeclarationsTheParseRefuses) {
    xml_test::ensureXerces();
    const std::string declared = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    auto empty = [](std::size_t count) {
        return [=](std::size_t i) { return "<b" + many(count, declaration, 1000 * i) + "/>"; };
    };
    struct Case {
        const char* name;
        std::string document;
        std::string fromTheBytes;
        std::string fromTheParse;
    };
    const Case cases[] = {
        {"a report's root with its declarations",
         declared + "<a xmlns=\"urn:a\" xmlns:p=\"urn:p\" p:c=\"1\"><p:b c=\"2\"/></a>", "", ""},
        {"100 attributes on one element", declared + "<a" + many(100, attribute) + "><b/></a>", "", ""},
        {"101 attributes on one element", declared + "<a><b" + many(101, attribute) + "/></a>", kAttributes,
         kAttributes},
        {"100 namespace declarations on one element", declared + "<a" + many(100, declaration) + "/>", "", ""},
        {"100 namespace declarations in scope on two elements",
         declared + "<a" + many(50, declaration) + "><b" + many(50, declaration, 50) + "/></a>", "", ""},
        {"101 namespace declarations in scope on two elements",
         declared + "<a" + many(50, declaration) + "><b" + many(51, declaration, 50) + "/></a>", kDeclarations,
         kDeclarations},
        {"101 namespace declarations in scope, one on each of 101 nested elements", declared + nested(101, declaration),
         kDeclarations, kDeclarations},
        {"a declaration on each of 10,001 elements side by side",
         declared + "<a>" + many(10001, [](std::size_t i) { return "<b" + declaration(i) + "/>"; }) + "</a>", "", ""},
        {"a default namespace declared on 10,001 elements side by side",
         declared + "<a>" + many(10001, [](std::size_t) { return "<b xmlns=\"urn:b\"><c/></b>"; }) + "</a>", "", ""},
        {"99 declarations on the root and one more on each of its 1,001 children",
         declared + "<a" + many(99, declaration) + ">" + many(1001, empty(1)) + "</a>", "", ""},
        {"100 declarations on the root and one more on one of its children",
         declared + "<a" + many(100, declaration) + "><b/><b/>" + many(1, empty(1)) + "</a>", kDeclarations,
         kDeclarations},
        {"60 declarations on the root and 40 on each of three empty children",
         declared + "<a" + many(60, declaration) + ">" + many(3, empty(40)) + "</a>", "", ""},
        {"60 declarations on the root and 41 on an empty child",
         declared + "<a" + many(60, declaration) + ">" + many(1, empty(41)) + "</a>", kDeclarations, kDeclarations},
        {"60 nested elements declaring one each, twice",
         declared + "<a>" + nested(60, declaration) + nested(60, declaration) + "</a>", "", ""},
        {"a '/' that ends a value makes no empty element",
         declared + "<a" + many(60, declaration) + "><b c='/'" + many(40, declaration, 100) +
             "><c xmlns:q=\"urn:/\"/></b></a>",
         kDeclarations, kDeclarations},
        {"names that begin with xmlns and declare nothing",
         declared + "<a" + many(60, [](std::size_t i) { return " xmlnsa" + std::to_string(i) + "=\"1\""; }) + "><b" +
             many(60, [](std::size_t i) { return " p:xmlns" + std::to_string(i) + "=\"1\""; }) +
             " xmlns:p=\"urn:p\"/>" + many(101, empty(1)) + "</a>",
         "", ""},
        {"'=' and declarations outside tags",
         "<?xml version='1.0'?><?pi " + many(101, declaration) + "?><!--" + many(101, declaration) + "--><a b='>" +
             many(101, declaration) + "' c=\"'=>\"" + many(98, attribute) + ">" + many(101, declaration) +
             "<![CDATA[<a" + many(101, declaration) + ">]]></a>",
         "", ""},
        {"101 namespace declarations in scope parted by NEL in XML 1.1",
         "<?xml version=\"1.1\"?><a" + many(50, parted(declaration, "\xC2\x85")) + "><b" +
             many(51, parted(declaration, "\xE2\x80\xA8"), 50) + "/></a>",
         kDeclarations, kDeclarations},
        {"100 namespace declarations in scope parted by NEL in XML 1.1",
         "<?xml version=\"1.1\"?><a" + many(50, parted(declaration, "\xC2\x85")) + "><b" +
             many(50, parted(declaration, "\xE2\x80\xA8"), 50) + "/></a>",
         "", ""},
        {"101 namespace declarations in scope, UTF8 declared",
         "<?xml version=\"1.0\" encoding=\"UTF8\"?><a" + many(50, declaration) + "><b" + many(51, declaration, 50) +
             "/></a>",
         kDeclarations, kDeclarations},
        {"101 attributes in windows-1251",
         "<?xml version=\"1.0\" encoding=\"windows-1251\"?><a" + many(101, attribute) + "/>", kWindows1251,
         kWindows1251},
        {"101 attributes in UTF-16", utf16le("<?xml version=\"1.0\"?><a" + many(101, attribute) + "/>"), kUtf16,
         kUtf16},
        {"101 namespace declarations in scope on two elements in UTF-16",
         utf16le("<?xml version=\"1.0\"?><a" + many(50, declaration) + "><b" + many(51, declaration, 50) + "/></a>"),
         kUtf16, kUtf16},
        {"a declaration on each of 1,001 elements side by side in UTF-16",
         utf16le("<?xml version=\"1.0\"?><a>" + many(1001, [](std::size_t i) { return "<b" + declaration(i) + "/>"; }) +
                 "</a>"),
         kUtf16, kUtf16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mirt::xml::tagBoundsRefusal(c.document).value_or(""), c.fromTheBytes);
        EXPECT_EQ(refusalOfTheParse(c.document), c.fromTheParse);
    }
}

// An attribute value longer than the bound is refused from the bytes, before any parse holds it:
// a value or a namespace declaration's, quoted either way, white space around its '=', or one
// that runs to the document's end; a value of the bound's length is read, and so is a quoted
// stretch as long that is no value (text, a comment, a CDATA section, an instruction, a quote
// after no '='), whatever the document holds before it.
TEST(XmlInputSafety, LongAttributeValuesAreRefusedFromTheBytes) {
    const std::string declared = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const std::string refused = "Превышена допустимая длина значения атрибута: 65536 байт";
    const std::string bound(mirt::xml::kMaxAttributeValueBytes, 'x'), over = bound + "ж";
    const std::string quotes = many(1000, [](std::size_t) { return "<b c='1' d=\"2\">'\"</b>"; });
    struct Case {
        const char* name;
        std::string document;
        std::string fromTheBytes;
    };
    const Case cases[] = {
        {"a value as long as the bound", declared + "<a b=\"" + bound + "\"/>", ""},
        {"a value one character over it", declared + "<a><b c=\"" + over + "\"/></a>", refused},
        {"in single quotes, '=' between spaces", declared + "<a b  =\n '" + over + "'/>", refused},
        {"a namespace declaration", declared + "<a xmlns:p=\"urn:" + bound + "\"/>", refused},
        {"after many short values and quotes in text", declared + "<a>" + quotes + "<b c='" + over + "'/></a>",
         refused},
        {"a value without end", declared + "<a b=\"" + over, refused},
        {"after NEL in XML 1.1", "<?xml version=\"1.1\"?><a b=\xC2\x85\"" + over + "\"/>", refused},
        {"after LINE SEPARATOR in XML 1.1", "<?xml version=\"1.1\"?><a b\xE2\x80\xA8=\xE2\x80\xA8'" + over + "'/>",
         refused},
        {"UTF8 declared", "<?xml version=\"1.0\" encoding=\"UTF8\"?><a b=\"" + over + "\"/>", refused},
        {"after a declaration of more than 4,096 bytes",
         "<?xml version=\"1.0\"" + std::string(5000, ' ') + "encoding=\"UTF-8\"?><a b=\"" + over + "\"/>", refused},
        {"quoted text", declared + "<a>\"" + over + "\"</a>", ""},
        {"quoted text after '='", declared + "<a>=\"" + bound + "\" =\"" + over + "\"</a>", ""},
        {"a comment, a section and an instruction",
         declared + "<a><!-- b=\"" + over + "\" --><![CDATA[ c='" + over + "' ]]><?pi d=\"" + over + "\"?></a>", ""},
        {"a quote after no '='", declared + "<a b=\"1\" \"" + over + "\"/>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mirt::xml::tagBoundsRefusal(c.document).value_or(""), c.fromTheBytes);
    }
}

// A name longer than the bound is refused from the bytes, before any parse holds it: an element's
// in its start or end tag, an attribute's, a namespace prefix, an entity's in a reference, a
// processing instruction's target, in bytes of characters of any size, wherever it stands and
// whether or not its markup ends. So is an instruction's text past its bound, and more distinct
// namespace names or prefixes than the bound of the document's size. A name of the bound's length
// is read, and so is as long a stretch of name bytes that is no name (text, a comment, a CDATA
// section, a value, an instruction's text), which only what holds it may be refused for. The
// distinct namespace names and prefixes are bounded in bytes too, where as many declarations of
// the longest as the least of that bound takes are few enough for the look at the bytes to miss
// none.
TEST(XmlInputSafety, LongNamesAndInstructionsAreRefusedFromTheBytes) {
    const std::string declared = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const std::string name = "Превышена допустимая длина имени: 65536 байт";
    const std::string instruction = "Превышена допустимая длина инструкции обработки: 1048576 байт";
    const std::string value = "Превышена допустимая длина значения атрибута: 65536 байт";
    const std::string bound(mirt::xml::kMaxNameBytes, 'n'), over = bound + "n";
    const std::string instructionBound(mirt::xml::kMaxInstructionBytes, 'd');
    // over the bound in bytes, not in characters
    const std::string cyrillic = many(mirt::xml::kMaxNameBytes / 2, [](std::size_t) { return "ж"; }) + "ж";
    const std::string text = many(mirt::xml::kMaxNameBytes / 4 + 1, [](std::size_t) { return "QUJD"; });
    // elements side by side, each declaring a namespace name or a prefix of its own or both
    auto declaringPiece = [](bool ownNames, bool ownPrefixes, std::string space = " ") {
        return [=](std::size_t i) {
            return "<b" + space + "xmlns:p" + (ownPrefixes ? std::to_string(i) : "") + "=\"urn:" +
                   (ownNames ? std::to_string(i) : "") + "\"/>";
        };
    };
    // a prefix and a namespace name of its own, both as long as the bounds let them be
    auto longestPiece = [](std::size_t i) {
        auto padded = [&](std::size_t size) {
            const std::string number = std::to_string(i);
            return number + std::string(size - number.size(), 'p');
        };
        return "<b xmlns:" + padded(mirt::xml::kMaxNameBytes - 6) + "=\"" + padded(mirt::xml::kMaxAttributeValueBytes) +
               "\"/>";
    };
    const std::size_t fixed = declared.size() + std::string("<a></a>").size();
    auto declaring = [&](std::size_t count, const auto& piece) { return declared + "<a>" + many(count, piece) + "</a>"; };
    // the document of the fewest declarations past the bound of its size, and its reason
    struct PastTheBound {
        std::string document, reason;
    };
    auto pastTheBound = [&](const auto& piece, std::size_t counted, const auto& bound, const auto& reason) {
        const std::string document = declaring(fewestPastBound(fixed, piece, counted, bound), piece);
        return PastTheBound{document, reason(bound(document.size()))};
    };
    const PastTheBound names = pastTheBound(declaringPiece(true, false), 1, mirt::xml::namespaceNamesBound,
                                            mirt::xml::tooManyNamespaceNames);
    const PastTheBound prefixes = pastTheBound(declaringPiece(false, true), 1, mirt::xml::namespacePrefixesBound,
                                               mirt::xml::tooManyNamespacePrefixes);
    const PastTheBound longest =
        pastTheBound(longestPiece, mirt::xml::kMaxNameBytes + mirt::xml::kMaxAttributeValueBytes,
                     mirt::xml::namespaceBytesBound, mirt::xml::tooMuchNamespaceText);
    // one declaration fewer: within the bound
    auto withinTheBound = [](const PastTheBound& past) {
        std::string document = past.document;
        const std::size_t last = document.rfind("<b");
        return document.erase(last, document.rfind("</a>") - last);
    };
    const std::string nel = "\xC2\x85";
    const std::size_t nelPrefixes =
        fewestPastBound(std::string("<?xml version=\"1.1\"?><a></a>").size(), declaringPiece(false, true, nel), 1,
                        mirt::xml::namespacePrefixesBound);
    struct Case {
        const char* name;
        std::string document;
        std::string fromTheBytes;
    };
    const Case cases[] = {
        {"an element's name", declared + "<" + over + "/>", name},
        {"an element's name in Cyrillic", declared + "<a><" + cyrillic + ">x</a>", name},
        {"an element's name at the document's start", "<" + over + "/>", name},
        {"an element's name without end", declared + "<a><" + over, name},
        {"an end tag's name", declared + "<a></" + over + ">", name},
        {"an attribute's name", declared + "<a " + over + "=\"1\"/>", name},
        {"an attribute's name without a value", declared + "<a " + over + "/>", name},
        {"a namespace prefix of an element", declared + "<" + over + ":a/>", name},
        {"a namespace prefix declared", declared + "<a xmlns:" + over + "=\"urn:a\"/>", name},
        {"an entity's name in a reference", declared + "<a>x &" + over + "; y</a>", name},
        {"a reference without end", declared + "<a>&" + over, name},
        {"an instruction's target", declared + "<a><?" + over + " x?></a>", name},
        {"names as long as the bound",
         declared + "<?" + bound + "?><" +
             bound + " " + bound + "='1' xmlns:" + bound.substr(6) + "='urn:'>&" + bound + ";</" + bound + ">",
         ""},
        {"a long text", declared + "<a>" + text + "</a>", ""},
        {"names parted by NEL in XML 1.1", "<?xml version=\"1.1\"?><" + bound + "\xC2\x85" + bound + "='1'/>", ""},
        {"names parted by NEL in XML 1.0, one name to it", declared + "<" + bound + "\xC2\x85" + bound + "='1'/>",
         name},
        {"an element's name, UTF8 declared", "<?xml version=\"1.0\" encoding=\"UTF8\"?><" + over + "/>", name},
        {"more distinct prefixes than the bound parted by NEL in XML 1.1",
         "<?xml version=\"1.1\"?><a>" + many(nelPrefixes, declaringPiece(false, true, nel)) + "</a>",
         mirt::xml::tooManyNamespacePrefixes(mirt::xml::namespacePrefixesBound(
             std::string("<?xml version=\"1.1\"?><a></a>").size() +
             many(nelPrefixes, declaringPiece(false, true, nel)).size()))},
        {"a long text after the last tag", declared + "<a/>" + text, ""},
        {"a comment and a CDATA section", declared + "<a><!--" + over + "--><![CDATA[" + over + "]]></a>", ""},
        {"an attribute value as long as the bound", declared + "<a b=\"" + bound + "\"/>", ""},
        {"a longer attribute value", declared + "<a b=\"" + over + "\"/>", value},
        {"a long name in an instruction's text", declared + "<a><?pi " + over + "?></a>", ""},
        {"an instruction's text as long as the bound", declared + "<a><?pi " + instructionBound.substr(1) + "?></a>",
         ""},
        {"a longer instruction's text", declared + "<a><?pi " + instructionBound + "?></a>", instruction},
        {"a long instruction of words", declared + "<?pi " + many(600000, [](std::size_t) { return "d "; }) + "?><a/>",
         instruction},
        {"an instruction without end", declared + "<a><?pi x" + instructionBound, instruction},
        {"100,000 distinct namespace names and prefixes", declaring(100000, declaringPiece(true, true)), ""},
        {"more distinct namespace names than the bound of the document's size", names.document, names.reason},
        {"as many as the bound", withinTheBound(names), ""},
        {"more distinct prefixes than the bound of the document's size", prefixes.document, prefixes.reason},
        {"as many as the bound", withinTheBound(prefixes), ""},
        {"one namespace name declared 200,000 times", declaring(200000, declaringPiece(false, false)), ""},
        {"more bytes of the longest prefixes and names than the bound of the document's size", longest.document,
         longest.reason},
        {"as many as the bound", withinTheBound(longest), ""},
        {"one long namespace name declared 1,000 times",
         declared + "<a>" + many(1000, [&](std::size_t) { return "<b xmlns='" + bound + "'/>"; }) + "</a>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mirt::xml::tagBoundsRefusal(c.document).value_or(""), c.fromTheBytes);
    }
}

// A run of name bytes longer than the bound is found wherever it begins, though only the runs
// through every bound-th byte are looked at; one as long as the bound is not, and neither is a
// longer stretch that white space or markup breaks.
TEST(XmlInputSafety, LongNamesAreFoundAtEveryOffset) {
    constexpr std::size_t bound = 8;
    for (std::size_t offset = 0; offset < 3 * bound; ++offset) {
        SCOPED_TRACE(offset);
        const std::string before(offset, ' ');
        EXPECT_TRUE(mirt::xml::mayHoldLongName(before + std::string(bound + 1, 'n') + " <a/>", bound));
        EXPECT_TRUE(mirt::xml::mayHoldLongName(before + "<" + std::string(bound, 'n') + "ж", bound));
        EXPECT_FALSE(
            mirt::xml::mayHoldLongName(before + std::string(bound, 'n') + " " + std::string(bound, 'n'), bound));
        EXPECT_FALSE(mirt::xml::mayHoldLongName(before + "<a b='nnnnn'>nnnnnn</a>", bound));
    }
}

// Very many attributes, namespace declarations, references or instructions are refused,
// or let through, from the bytes in a time linear in them.
TEST(XmlInputSafety, VeryManyAttributesAreRefusedFromTheBytesAtOnce) {
    const std::string distinctNames =
        "<a>" + many(1000000, [](std::size_t i) { return "<b xmlns='urn:" + std::to_string(i) + "'/>"; }) + "</a>";
    struct Case {
        const char* name;
        std::string document;
        std::string refusal;
    };
    const Case cases[] = {
        {"1,000,000 namespace declarations", "<a" + many(1000000, declaration) + "/>", kAttributes},
        {"100,000 attributes", "<a" + many(100000, attribute) + "/>", kAttributes},
        {"100,000 elements side by side with a declaration each",
         "<a>" + many(100000, [](std::size_t i) { return "<b" + declaration(i) + "/>"; }) + "</a>", ""},
        {"100,000 nested elements with a declaration each", nested(100000, declaration), kDeclarations},
        {"1,000,000 nested elements and declarations beside them",
         "<a>" + many(101, [](std::size_t i) { return "<b" + declaration(i) + "/>"; }) +
             nested(1000000, [](std::size_t) { return std::string(); }) + "</a>",
         ""},
        {"1,000,000 references and instructions, then a long name",
         "<a>" + many(1000000, [](std::size_t) { return std::string("&a;<?p d?>"); }) + "&" + std::string(100000, 'n') +
             ";</a>",
         "Превышена допустимая длина имени: 65536 байт"},
        {"1,000,000 instructions without end", many(1000000, [](std::size_t) { return std::string("<?p "); }),
         "Превышена допустимая длина инструкции обработки: 1048576 байт"},
        {"1,000,000 elements side by side declaring distinct namespace names", distinctNames,
         mirt::xml::tooManyNamespaceNames(mirt::xml::namespaceNamesBound(distinctNames.size()))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string refusal;
        const std::string plain = plainOfSize(c.document.size());
        const double plainSeconds = mirt::testing::secondsOf([&] { (void)mirt::xml::tagBoundsRefusal(plain); });
        EXPECT_LT(mirt::testing::secondsOf([&] { refusal = mirt::xml::tagBoundsRefusal(c.document).value_or(""); }),
                  mirt::testing::linearBound(plainSeconds));
        EXPECT_EQ(refusal, c.refusal);
    }
}

// Xerces-C files the attributes of one local name under different prefixes in one slot of its
// table, so an element costs it time growing with the square of such attributes: 2,000 elements
// of 994 (20 MB) took it 12 s to read. Past the bound they are refused at once, from the bytes and
// by the parse; as many as the bound allows are read in a time linear in the file.
TEST(XmlInputSafety, AttributesOfOneLocalNameUnderManyPrefixesAreBounded) {
    xml_test::ensureXerces();
    auto document = [](std::size_t prefixes, std::size_t elements) {
        const std::string element =
            "<e" + many(prefixes, [](std::size_t i) { return " p" + std::to_string(i) + ":a=\"\""; }) + "/>";
        return "<r" + many(prefixes, declaration) + ">" + many(elements, [&](std::size_t) { return element; }) + "</r>";
    };
    struct Case {
        const char* name;
        std::string document;
        std::string refusal;
    };
    const Case cases[] = {
        {"2,000 elements of 994 such attributes", document(994, 2000), kAttributes},
        {"2,000 elements of 100 such attributes", document(100, 2000), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string fromTheBytes, fromTheParse;
        const std::string plain = plainOfSize(c.document.size());
        const double plainSeconds = mirt::testing::secondsOf([&] {
            (void)mirt::xml::tagBoundsRefusal(plain);
            (void)refusalOfTheParse(plain);
        });
        EXPECT_LT(mirt::testing::secondsOf([&] {
                      fromTheBytes = mirt::xml::tagBoundsRefusal(c.document).value_or("");
                      fromTheParse = refusalOfTheParse(c.document);
                  }),
                  mirt::testing::linearBound(plainSeconds));
        EXPECT_EQ(fromTheBytes, c.refusal);
        EXPECT_EQ(fromTheParse, c.refusal);
    }
}

}  // namespace
