#include "xml/XmlInputSafety.h"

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
const std::string kDefaultValue = "Объявление атрибута со значением по умолчанию в документе не допускается: ";

// `count` pieces `piece(i)`, i counting from `from`.
template <class Piece>
std::string many(std::size_t count, const Piece& piece, std::size_t from = 0) {
    std::string out;
    for (std::size_t i = from; i < from + count; ++i) out += piece(i);
    return out;
}

std::string attribute(std::size_t i) { return " a" + std::to_string(i) + "=\"x\""; }
std::string declaration(std::size_t i) { return " xmlns:p" + std::to_string(i) + "=\"urn:" + std::to_string(i) + "\""; }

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
// values, comments, instructions, CDATA, the document type declaration) counts for nothing. A
// document whose bytes do not spell its markup in ASCII is left to the parse, which refuses it
// all the same. An attribute declaration with a value, which would add the attribute to every
// element of its name, is refused by the parse as it is read.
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
         "<?xml version='1.0'?><?pi " + many(101, declaration) + "?><!DOCTYPE a [<!--" + many(101, declaration) +
             "--><?pi " + many(101, declaration) + "?>]><!--" + many(101, declaration) + "--><a b='>" +
             many(101, declaration) + "' c=\"'=>\"" + many(98, attribute) + ">" + many(101, declaration) +
             "<![CDATA[<a" + many(101, declaration) + ">]]></a>",
         "", ""},
        {"a document type's default attributes",
         "<!DOCTYPE a [<!ATTLIST a" +
             many(101, [](std::size_t i) { return " d" + std::to_string(i) + " CDATA \"x\""; }) + ">]><a/>",
         "", kDefaultValue + "a/d0"},
        {"a document type's fixed attribute", "<!DOCTYPE a [<!ATTLIST a b CDATA #FIXED \"x\">]><a/>", "",
         kDefaultValue + "a/b"},
        {"a document type's attribute of a list with a default",
         "<!DOCTYPE a [<!ATTLIST a b CDATA #IMPLIED c (x|y) \"x\">]><a/>", "", kDefaultValue + "a/c"},
        {"a document type's attributes without a value",
         "<!DOCTYPE a [<!ATTLIST a b CDATA #IMPLIED c (x|y) #REQUIRED>]><a c=\"y\"/>", "", ""},
        {"101 attributes in windows-1251",
         "<?xml version=\"1.0\" encoding=\"windows-1251\"?><a" + many(101, attribute) + "/>", kAttributes, kAttributes},
        {"101 attributes in UTF-16", utf16le("<?xml version=\"1.0\"?><a" + many(101, attribute) + "/>"), "",
         kAttributes},
        {"101 namespace declarations in scope on two elements in UTF-16",
         utf16le("<?xml version=\"1.0\"?><a" + many(50, declaration) + "><b" + many(51, declaration, 50) + "/></a>"),
         "", kDeclarations},
        {"a declaration on each of 1,001 elements side by side in UTF-16",
         utf16le("<?xml version=\"1.0\"?><a>" + many(1001, [](std::size_t i) { return "<b" + declaration(i) + "/>"; }) +
                 "</a>"),
         "", ""},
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

// Very many attributes or namespace declarations are refused, or let through, from the bytes in a
// time linear in them.
TEST(XmlInputSafety, VeryManyAttributesAreRefusedFromTheBytesAtOnce) {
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string refusal;
        EXPECT_LT(mirt::testing::secondsOf([&] { refusal = mirt::xml::tagBoundsRefusal(c.document).value_or(""); }),
                  mirt::testing::timeBound(1.0));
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
        EXPECT_LT(mirt::testing::secondsOf([&] {
                      fromTheBytes = mirt::xml::tagBoundsRefusal(c.document).value_or("");
                      fromTheParse = refusalOfTheParse(c.document);
                  }),
                  mirt::testing::timeBound(1.0));
        EXPECT_EQ(fromTheBytes, c.refusal);
        EXPECT_EQ(fromTheParse, c.refusal);
    }
}

}  // namespace
