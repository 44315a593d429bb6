#include "xml/ReportInput.h"
#include "xml/SchemaSetGrammar.h"
#include "xml/XercesInternals.h"
#include "xml/XmlInputSafety.h"

#include "xml/XercesTestRuntime.h"

#include <gtest/gtest.h>

#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <map>
#include <string>
#include <vector>

namespace mirt::xml {
namespace {
struct ListenersOfReader {
    using type = XMLSize_t xercesc::SAX2XMLReaderImpl::*;
};
}  // namespace
ListenersOfReader::type memberOf(ListenersOfReader);
template struct Granted<ListenersOfReader, &xercesc::SAX2XMLReaderImpl::fAdvDHCount>;
}  // namespace mirt::xml

namespace {

using xercesc::XMLUni;

// The listeners to the scanner's events a SAX2 reader holds (its advanced document handlers),
// which it keeps private.
std::size_t listenersOf(xercesc::SAX2XMLReaderImpl& reader) {
    return reader.*mirt::xml::memberOf(mirt::xml::ListenersOfReader{});
}

// The errors of a parse, counted; a fatal one ends it.
class CountingHandler final : public xercesc::DefaultHandler {
public:
    void error(const xercesc::SAXParseException&) override { ++errors; }
    void fatalError(const xercesc::SAXParseException& e) override { throw e; }
    int errors = 0;
};

std::string nested(std::size_t depth) {
    std::string out;
    for (std::size_t i = 0; i < depth; ++i) out += "<b>";
    for (std::size_t i = 0; i < depth; ++i) out += "</b>";
    return out;
}

// A parse leaves the reader none of its own: the caller's handlers are the reader's again, though
// the parse told them the document's places through handlers of its own (a long comment), and the
// reader holds no listener of the bounds, only the caller's, which it lets go in any order; alike
// when the parse fails, and where it checks a schema (whose texts the bounds count too).
TEST(ReaderAfterAParse, HoldsTheCallersHandlersAndNoListenerOfItsOwn) {
    xml_test::ensureXerces();
    const std::string longComment = "<!--" + std::string(2 * mirt::xml::InputEdits::kLong, 'c') + "-->";
    struct Case {
        const char* name;
        std::string document;
        bool fails;
    };
    const Case cases[] = {
        {"a plain document", "<a><b/></a>", false},
        {"a document with a long comment", "<a>" + longComment + "<b/></a>", false},
        {"a long comment, then elements nested past the bound", "<a>" + longComment + nested(300) + "</a>", true},
        {"a document the gate refuses", "<!DOCTYPE a [<!ELEMENT a ANY>]><a/>", true},
        {"a document cut short after a long comment", "<a>" + longComment + "<b>", true},
    };
    for (const bool checksSchema : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(checksSchema ? "checking a schema: " : "") + c.name);
            xercesc::SAX2XMLReaderImpl reader(xercesc::XMLPlatformUtils::fgMemoryManager);
            reader.setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
            reader.setFeature(XMLUni::fgSAX2CoreValidation, checksSchema);
            reader.setFeature(XMLUni::fgXercesSchema, checksSchema);
            CountingHandler handler;
            mirt::xml::ScannerEventListener callersListener, callersOther;
            reader.installAdvDocHandler(&callersListener);
            reader.installAdvDocHandler(&callersOther);
            bool failed = false;
            try {
                mirt::xml::parseAsReport(reader, c.document, u"document", &handler, &handler);
            } catch (...) {
                failed = true;
            }
            EXPECT_EQ(failed, c.fails);
            EXPECT_EQ(reader.getContentHandler(), &handler);
            EXPECT_EQ(reader.getErrorHandler(), &handler);
            ASSERT_EQ(listenersOf(reader), 2u);
            // the first before the last: the list is compacted past the one removed
            EXPECT_TRUE(reader.removeAdvDocHandler(&callersListener));
            EXPECT_EQ(listenersOf(reader), 1u);
            EXPECT_FALSE(reader.removeAdvDocHandler(&callersListener));
            EXPECT_TRUE(reader.removeAdvDocHandler(&callersOther));
            EXPECT_EQ(listenersOf(reader), 0u);
        }
    }
}

// Two schemas of one local name in two namespaces: an "n" of at most 10 in one, of letters in the
// other.
const std::map<std::string, std::string, std::less<>> kSchemas = {
    {"schema/xsd/t/One.xsd",
     R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:one" elementFormDefault="qualified">
  <xs:element name="r"><xs:complexType><xs:sequence><xs:element name="n"><xs:simpleType>
    <xs:restriction base="xs:integer"><xs:maxInclusive value="10"/></xs:restriction>
  </xs:simpleType></xs:element></xs:sequence></xs:complexType></xs:element>
</xs:schema>)"},
    {"schema/xsd/t/Two.xsd",
     R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:two" elementFormDefault="qualified">
  <xs:element name="r"><xs:complexType><xs:sequence><xs:element name="n"><xs:simpleType>
    <xs:restriction base="xs:string"><xs:pattern value="[a-z]+"/></xs:restriction>
  </xs:simpleType></xs:element></xs:sequence></xs:complexType></xs:element>
</xs:schema>)"},
};

std::string document(const std::string& uri, const std::string& n) {
    return "<r xmlns=\"" + uri + "\"><n>" + n + "</n></r>";
}

// A reader's second parse is checked by the grammar of its own document, as the reader is set for
// it then, not by the grammar the first parse found last: another namespace's, or none where the
// second parse takes no grammar of the pool. So with either scanner of a schema check.
TEST(ReaderAfterAParse, ASecondParseIsCheckedByItsOwnGrammar) {
    xml_test::ensureXerces();
    const std::vector<std::string_view> list = {"schema/xsd/t/One.xsd", "schema/xsd/t/Two.xsd"};
    const auto pool = mirt::xml::compileSchemaSet(list, [](std::string_view name) -> std::optional<std::string_view> {
        const auto it = kSchemas.find(name);
        if (it == kSchemas.end()) return std::nullopt;
        return std::string_view(it->second);
    });
    struct Case {
        const char* name;
        std::string second;
        bool poolForTheSecond;
        bool invalid;  // the second parse finds errors
    };
    const Case cases[] = {
        {"the first parse's document again", document("urn:one", "5"), true, false},
        {"a document of the other namespace that breaks its schema", document("urn:two", "5"), true, true},
        {"a document of the other namespace", document("urn:two", "abc"), true, false},
        {"the first parse's document without the pool", document("urn:one", "5"), false, true},
    };
    for (const XMLCh* scanner : {XMLUni::fgIGXMLScanner, XMLUni::fgSGXMLScanner}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(scanner == XMLUni::fgIGXMLScanner ? "IGXMLScanner" : "SGXMLScanner") + ": " +
                         c.name);
            xercesc::SAX2XMLReaderImpl reader(xercesc::XMLPlatformUtils::fgMemoryManager, pool.get());
            reader.setProperty(XMLUni::fgXercesScannerName, const_cast<XMLCh*>(scanner));
            reader.setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
            reader.setFeature(XMLUni::fgSAX2CoreValidation, true);
            reader.setFeature(XMLUni::fgXercesDynamic, false);
            reader.setFeature(XMLUni::fgXercesSchema, true);
            reader.setFeature(XMLUni::fgXercesUseCachedGrammarInParse, true);
            reader.setFeature(XMLUni::fgXercesCacheGrammarFromParse, false);
            CountingHandler first;
            mirt::xml::parseAsReport(reader, document("urn:one", "5"), u"document", &first, &first);
            EXPECT_EQ(first.errors, 0);
            reader.setFeature(XMLUni::fgXercesUseCachedGrammarInParse, c.poolForTheSecond);
            CountingHandler second;
            mirt::xml::parseAsReport(reader, c.second, u"document", &second, &second);
            EXPECT_EQ(second.errors != 0, c.invalid) << second.errors;
        }
    }
}

}  // namespace
