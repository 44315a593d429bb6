#include "xml/parse/XmlInputSafety.h"

#include "support/TimeBound.h"
#include "xml/XercesTestRuntime.h"
#include "xml/parse/ReportPasses.h"
#include "xml/parse/XercesText.h"

#include <gtest/gtest.h>

#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include <string>

namespace {

const std::string kAttributes = "Превышено допустимое число атрибутов элемента: 1000";
const std::string kDeclarations = "Превышено допустимое число объявлений пространств имён: 1000";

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
        xml::parse::parseReport(document, handler);
    } catch (const xercesc::SAXException& e) {
        return xml::parse::toUtf8(e.getMessage());
    }
    return "";
}

// The bytes are refused for what the parse refuses: as many attributes on one element as the
// bound passes and one more is refused, and so are the namespace declarations of the document,
// counted wherever they stand; what no tag holds (text, values, comments, instructions, CDATA,
// the document type declaration) counts for nothing. A document whose bytes do not spell its
// markup in ASCII is left to the parse, which refuses it all the same.
TEST(XmlInputSafety, TheBytesAreRefusedForTheAttributesAndDeclarationsTheParseRefuses) {
    xml_test::ensureXerces();
    const std::string declared = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    struct Case {
        const char* name;
        std::string document;
        std::string fromTheBytes;
        std::string fromTheParse;
    };
    const Case cases[] = {
        {"a report's root with its declarations",
         declared + "<a xmlns=\"urn:a\" xmlns:p=\"urn:p\" p:c=\"1\"><p:b c=\"2\"/></a>", "", ""},
        {"1,000 attributes on one element", declared + "<a" + many(1000, attribute) + "><b/></a>", "", ""},
        {"1,001 attributes on one element", declared + "<a><b" + many(1001, attribute) + "/></a>", kAttributes,
         kAttributes},
        {"1,000 namespace declarations on one element", declared + "<a" + many(1000, declaration) + "/>", "", ""},
        {"1,000 namespace declarations on two elements",
         declared + "<a" + many(500, declaration) + "><b" + many(500, declaration, 500) + "/></a>", "", ""},
        {"1,001 namespace declarations on two elements",
         declared + "<a" + many(500, declaration) + "><b" + many(501, declaration, 500) + "/></a>", kDeclarations,
         kDeclarations},
        {"1,001 namespace declarations, one on each element",
         declared + "<a>" + many(1001, [](std::size_t i) { return "<b" + declaration(i) + "/>"; }) + "</a>",
         kDeclarations, kDeclarations},
        {"a default namespace declared on 1,001 elements",
         declared + "<a>" + many(1001, [](std::size_t) { return "<b xmlns=\"urn:b\"/>"; }) + "</a>", kDeclarations,
         kDeclarations},
        {"names that begin with xmlns and declare nothing",
         declared + "<a" + many(600, [](std::size_t i) { return " xmlnsa" + std::to_string(i) + "=\"1\""; }) + "><b" +
             many(600, [](std::size_t i) { return " p:xmlns" + std::to_string(i) + "=\"1\""; }) +
             " xmlns:p=\"urn:p\"/></a>",
         "", ""},
        {"'=' and declarations outside tags",
         "<?xml version='1.0'?><?pi " + many(1001, declaration) + "?><!DOCTYPE a [<!--" + many(1001, declaration) +
             "--><?pi " + many(1001, declaration) + "?>]><!--" + many(1001, declaration) + "--><a b='>" +
             many(1001, declaration) + "' c=\"'=>\"" + many(998, attribute) + ">" + many(1001, declaration) +
             "<![CDATA[<a" + many(1001, declaration) + ">]]></a>",
         "", ""},
        {"a document type's default attributes",
         "<!DOCTYPE a [<!ATTLIST a" +
             many(1001, [](std::size_t i) { return " d" + std::to_string(i) + " CDATA \"x\""; }) + ">]><a/>",
         "", ""},
        {"1,001 attributes in windows-1251",
         "<?xml version=\"1.0\" encoding=\"windows-1251\"?><a" + many(1001, attribute) + "/>", kAttributes,
         kAttributes},
        {"1,001 attributes in UTF-16", utf16le("<?xml version=\"1.0\"?><a" + many(1001, attribute) + "/>"), "",
         kAttributes},
        {"1,001 namespace declarations on two elements in UTF-16",
         utf16le("<?xml version=\"1.0\"?><a" + many(500, declaration) + "><b" + many(501, declaration, 500) +
                 "/></a>"),
         "", kDeclarations},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(xml::parse::tagBoundsRefusal(c.document).value_or(""), c.fromTheBytes);
        EXPECT_EQ(refusalOfTheParse(c.document), c.fromTheParse);
    }
}

// Very many attributes or namespace declarations are refused from the bytes in a time linear in
// them.
TEST(XmlInputSafety, VeryManyAttributesAreRefusedFromTheBytesAtOnce) {
    struct Case {
        const char* name;
        std::string document;
        std::string refusal;
    };
    const Case cases[] = {
        {"1,000,000 namespace declarations", "<a" + many(1000000, declaration) + "/>", kAttributes},
        {"100,000 attributes", "<a" + many(100000, attribute) + "/>", kAttributes},
        {"100,000 elements with a declaration each", "<a>" + many(100000, [](std::size_t i) {
             return "<b" + declaration(i) + "/>";
         }) + "</a>",
         kDeclarations},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string refusal;
        EXPECT_LT(mirt::testing::secondsOf([&] { refusal = xml::parse::tagBoundsRefusal(c.document).value_or(""); }),
                  mirt::testing::timeBound(1.0));
        EXPECT_EQ(refusal, c.refusal);
    }
}

}  // namespace
