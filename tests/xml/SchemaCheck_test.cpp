#include "values/XmlDocumentException.h"
#include "values/XsdDocumentException.h"
#include "log/Logger.h"
#include "reading/SchemaCheckStep.h"
#include "app/ResourceAccessXmlValidationService.h"
#include "support/ProcessRun.h"
#include "xml/XercesTestRuntime.h"
#include "xml/ReportInput.h"
#include "xml/XmlInputSafety.h"
#include "xml/XmlDocumentValidationException.h"

#include <gtest/gtest.h>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>
#include <string>
#include <string_view>
#include <vector>

namespace {

using mirt::app::ResourceAccessXmlValidationService;
using mirt::xml::XmlDocumentUnmarshalException;
using mirt::xml::XmlDocumentValidationException;
using mirt::xml::XmlValidationError;
namespace fs = std::filesystem;

// A small schema set laid out like the real ones: the main schema imports its types through a
// relative location, the types import a common schema one folder up, and the main schema imports
// that common namespace by namespace only.
const std::map<std::string, std::string, std::less<>> kResources = {
    {"schema/xsd/t/common/Common.xsd",
     R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:common">
  <xs:simpleType name="Code"><xs:restriction base="xs:string"><xs:pattern value="\d{3}"/></xs:restriction></xs:simpleType>
</xs:schema>)"},
    {"schema/xsd/t/main/types/Types.xsd",
     R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:c="urn:common" targetNamespace="urn:types">
  <xs:import namespace="urn:common" schemaLocation="../../common/Common.xsd"/>
  <xs:simpleType name="Kind"><xs:restriction base="xs:string"><xs:enumeration value="A"/><xs:enumeration value="B"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="Reg"><xs:restriction base="c:Code"/></xs:simpleType>
</xs:schema>)"},
    {"schema/xsd/t/main/Main.xsd",
     R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:t="urn:types" xmlns:c="urn:common"
  xmlns="urn:main" xmlns:m="urn:main" targetNamespace="urn:main" elementFormDefault="qualified">
  <xs:import namespace="urn:types" schemaLocation="types/Types.xsd"/>
  <xs:import namespace="urn:common"/>
  <xs:element name="r">
    <xs:complexType><xs:sequence>
      <xs:element name="kind" type="t:Kind"/>
      <xs:element name="reg" type="t:Reg"/>
      <xs:element name="code" type="c:Code" minOccurs="0"/>
      <xs:element name="n"><xs:simpleType><xs:restriction base="xs:integer"><xs:maxInclusive value="10"/></xs:restriction></xs:simpleType></xs:element>
      <xs:element name="item" minOccurs="0" maxOccurs="99999"><xs:complexType><xs:attribute name="id" type="xs:string" use="required"/></xs:complexType></xs:element>
    </xs:sequence></xs:complexType>
    <xs:unique name="UniqueItem"><xs:selector xpath="m:item"/><xs:field xpath="@id"/></xs:unique>
  </xs:element>
</xs:schema>)"},
};

const std::vector<std::string_view> kList = {"schema/xsd/t/common/Common.xsd", "schema/xsd/t/main/Main.xsd"};

std::optional<std::string_view> lookup(std::string_view name) {
    auto it = kResources.find(name);
    if (it == kResources.end()) return std::nullopt;
    return std::string_view(it->second);
}

std::string doc(const std::string& body, const std::string& rootAttributes = "", const std::string& prolog = "") {
    return prolog + "<r xmlns=\"urn:main\"" + rootAttributes + ">\n" + body + "\n</r>";
}

const std::string kValidBody = "<kind>A</kind>\n<reg>123</reg>\n<n>10</n>\n<item id=\"1\"/><item id=\"2\"/>";

class SchemaCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        xml_test::ensureXerces();
        service_ = std::make_unique<ResourceAccessXmlValidationService>(
            ResourceAccessXmlValidationService::createSchema(kList, lookup));
    }
    static void TearDownTestSuite() { service_.reset(); }
    static std::unique_ptr<ResourceAccessXmlValidationService> service_;
};
std::unique_ptr<ResourceAccessXmlValidationService> SchemaCheck::service_;

// a file of `text` in the test's folder
std::string localFile(const mirt::testing::TempDir& dir, const std::string& name, const std::string& text) {
    const fs::path path = dir / name;
    std::ofstream(path) << text;
    return path.string();
}

// A local file's path as a URI, one item of the list an xsi:schemaLocation holds, which blanks part:
// ASCII but letters, digits and "/-._~" escaped (the temporary folder's path may hold blanks).
std::string fileUri(const std::string& path) {
    std::string uri = "file://";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 || std::isalnum(byte) || std::string_view("/-._~").find(c) != std::string_view::npos) {
            uri += c;
        } else {
            constexpr char kHex[] = "0123456789ABCDEF";
            uri += {'%', kHex[byte >> 4], kHex[byte & 15]};
        }
    }
    return uri;
}

enum class Outcome { VALID, INVALID, UNREADABLE };

TEST_F(SchemaCheck, ChecksDocumentsAgainstTheLockedSet) {
    // a schema on the local disk that would accept anything named "r"
    const mirt::testing::TempDir dir("schema-check");
    const std::string looseSchema = localFile(
        dir, "loose.xsd",
        R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:main"><xs:element name="r"/></xs:schema>)");
    const std::string secret = localFile(dir, "secret.txt", "<kind>A</kind>");
    const std::string xsi = " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
    const struct {
        const char* name;
        std::string document;
        Outcome outcome;
    } cases[] = {
        {"valid", doc(kValidBody), Outcome::VALID},
        {"byte order mark", "\xEF\xBB\xBF" + doc(kValidBody), Outcome::VALID},
        {"code outside its list", doc("<kind>C</kind><reg>123</reg><n>1</n>"), Outcome::INVALID},
        {"pattern violation from the common schema", doc("<kind>A</kind><reg>12</reg><n>1</n>"), Outcome::INVALID},
        {"value above its bound", doc("<kind>A</kind><reg>123</reg><n>11</n>"), Outcome::INVALID},
        {"missing required element", doc("<kind>A</kind><n>1</n>"), Outcome::INVALID},
        {"duplicate key", doc("<kind>A</kind><reg>123</reg><n>1</n><item id=\"1\"/><item id=\"1\"/>"),
         Outcome::INVALID},
        {"element in the wrong namespace", doc("<kind>A</kind><reg xmlns=\"urn:other\">123</reg><n>1</n>"),
         Outcome::INVALID},
        {"root in an unknown namespace", "<r xmlns=\"urn:unknown\"/>", Outcome::INVALID},
        {"own schemaLocation to a looser local schema is not followed",
         doc("<anything/>", xsi + " xsi:schemaLocation=\"urn:main " + fileUri(looseSchema) + "\""), Outcome::INVALID},
        {"own schemaLocation to an unreachable host is not followed",
         doc(kValidBody, xsi + " xsi:schemaLocation=\"urn:main http://example.invalid/Main.xsd\""), Outcome::VALID},
        {"own noNamespaceSchemaLocation is not followed",
         doc(kValidBody, xsi + " xsi:noNamespaceSchemaLocation=\"" + looseSchema + "\""), Outcome::VALID},
        {"a document type without entities", doc(kValidBody, "", "<!DOCTYPE r [<!ELEMENT r ANY>]>"),
         Outcome::UNREADABLE},
        {"external DTD", doc(kValidBody, "", "<!DOCTYPE r SYSTEM \"http://example.invalid/r.dtd\">"),
         Outcome::UNREADABLE},
        {"external entity pointing at a local file",
         doc("&secret;<reg>123</reg><n>1</n>", "", "<!DOCTYPE r [<!ENTITY secret SYSTEM \"" + secret + "\">]>"),
         Outcome::UNREADABLE},
        {"not well-formed", doc("<kind>A</kind><reg>123</reg><n>1</n></r>"), Outcome::UNREADABLE},
        {"cut off after schema errors", doc("<kind>C</kind><reg>1</reg><n>99</n><item").substr(0, 75),
         Outcome::UNREADABLE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome outcome = Outcome::VALID;
        try {
            service_->validate(c.document);
        } catch (const XmlDocumentValidationException& e) {
            EXPECT_FALSE(e.errors().empty());
            outcome = Outcome::INVALID;
        } catch (const XmlDocumentUnmarshalException& e) {
            EXPECT_STREQ(e.what(), "Ошибка проверки документа по схеме");
            EXPECT_TRUE(e.cause());
            outcome = Outcome::UNREADABLE;
        }
        EXPECT_EQ(outcome, c.outcome);
    }
}

TEST_F(SchemaCheck, CollectsEveryProblemInReportedOrderAndStartsAfreshEachCall) {
    const std::string invalid = doc("<kind>C</kind>\n<reg>12</reg>\n<n>11</n>");
    try {
        service_->validate(invalid);
        FAIL() << "valid";
    } catch (const XmlDocumentValidationException& e) {
        EXPECT_STREQ(e.what(), "Выявлены ошибки в xml документе");
        ASSERT_EQ(e.errors().size(), 3u);
        std::vector<std::int32_t> lines;
        for (const XmlValidationError& error : e.errors()) {
            lines.push_back(error.lineNumber.value_or(0));
            EXPECT_GT(error.columnNumber.value_or(0), 0);
            EXPECT_FALSE(error.message.value_or("").empty());
        }
        EXPECT_EQ(lines, (std::vector<std::int32_t>{2, 3, 4}));
    }
    EXPECT_NO_THROW(service_->validate(doc(kValidBody)));
}

// Of a document with very many problems the check counts them all and keeps only the first, as
// many as the log shows: the log lines are those of a check that kept every one (the count, the
// first problems, the line that says how many are shown), and the memory is that of the kept ones.
TEST_F(SchemaCheck, CountsEveryProblemAndKeepsTheLoggedOnes) {
    using mirt::reading::kLoggedParserErrors;
    using mirt::reading::logParserErrors;
    static_assert(kLoggedParserErrors == mirt::xml::kKeptValidationErrors);
    // one problem on each line from the fifth: an attribute the schema does not declare
    auto withItems = [](std::size_t count) {
        std::string items;
        for (std::size_t i = 0; i < count; ++i) items += "\n<item id=\"" + std::to_string(1000000 + i) + "\" x=\"\"/>";
        return doc("<kind>A</kind>\n<reg>123</reg>\n<n>1</n>" + items);
    };
    auto shownProblem = [](std::size_t line) {
        return "Ошибка схемы: processId=p, строка=" + std::to_string(line) +
               ", столбец=26, элемент=/r, сообщение=attribute 'x' is not declared for element 'item'";
    };
    for (const std::size_t count : {std::size_t{1}, std::size_t{50}, std::size_t{51}, std::size_t{90000}}) {
        SCOPED_TRACE(count);
        std::vector<std::string> lines;
        try {
            service_->validate(withItems(count));
            ADD_FAILURE() << "valid";
        } catch (const XmlDocumentValidationException& e) {
            EXPECT_EQ(e.errorCount(), count);
            EXPECT_EQ(e.errors().size(), std::min(count, kLoggedParserErrors));
            mirt::log::ScopedLogCapture capture;
            logParserErrors("p", e);
            lines = capture.messages();
        }
        std::vector<std::string> expected = {"Документ не соответствует схеме: processId=p, ошибок=" +
                                             std::to_string(count)};
        for (std::size_t i = 0; i < std::min(count, kLoggedParserErrors); ++i) expected.push_back(shownProblem(i + 5));
        if (count > kLoggedParserErrors)
            expected.push_back("Показаны первые 50 ошибок схемы из " + std::to_string(count) + ": processId=p");
        EXPECT_EQ(lines, expected);
    }
}

// A reading fed by the check's parse: where its locator says each element begins.
class ElementPlaces final : public xercesc::DefaultHandler {
public:
    std::string places;
    void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }
    void startElement(const XMLCh*, const XMLCh*, const XMLCh*, const xercesc::Attributes&) override {
        places += std::to_string(locator_->getLineNumber()) + ":" + std::to_string(locator_->getColumnNumber()) + " ";
    }

private:
    const xercesc::Locator* locator_ = nullptr;
};

// What the check of a document finds: every kept problem with its place and element, and their
// count; or why it could not read the document; and, feeding a reading, where it read the elements.
std::string problemsOf(const ResourceAccessXmlValidationService& service, const std::string& document,
                       bool fedReading) {
    std::string found;
    ElementPlaces reading;
    try {
        fedReading ? service.validate(document, reading) : service.validate(document);
    } catch (const XmlDocumentValidationException& e) {
        for (const XmlValidationError& error : e.errors())
            found += std::to_string(error.lineNumber.value_or(0)) + ":" +
                     std::to_string(error.columnNumber.value_or(0)) + " " + error.elementPath.value_or("") + " " +
                     error.message.value_or("").substr(0, 100) + "\n";
        found += "count " + std::to_string(e.errorCount());
    } catch (const mirt::xml::XmlDocumentUnmarshalException& e) {
        try {
            std::rethrow_exception(e.cause());
        } catch (const std::exception& cause) {
            found = std::string("unreadable: ") + cause.what();
        }
    }
    return found + "\nelements at " + reading.places;
}

// The check of a document with comments and CDATA sections of a megabyte or more, which its parse
// reads otherwise than the document has them, finds the same problems at the same places as the
// check of the same document with texts too short to be read otherwise, of the same lines (the
// same first ones, which the problems quote, and the same last one, after which places are
// counted on): on the line of the long text and on the lines after it, a section where no text may
// stand counted once, a comment without end where the document ends; alone and feeding a reading,
// which is told the same places of the elements.
TEST_F(SchemaCheck, LongCommentsAndSectionsKeepEveryProblemWhereTheDocumentHasIt) {
    const std::string line = "Rabotodatel & Co <x>\r\n ";
    std::string longText, shortText;
    for (std::size_t lines = 0; longText.size() <= mirt::xml::InputEdits::kLong * 2; ++lines) {
        longText += line;
        shortText += lines < 8 ? line : "\r\n ";
    }
    auto cases = [](const std::string& text) {
        const std::string cdata = "<![CDATA[" + text + "]]>", comment = "<!--" + text + "-->";
        return std::vector<std::pair<const char*, std::string>>{
            {"a comment before problems", "<kind>A</kind>" + comment + "<reg>12</reg><n>11</n>\n<code>1</code>"},
            {"a comment within a value", "<kind>A</kind>\n<reg>1" + comment + "2</reg>\n<n>1" + comment + "1</n>"},
            {"a section where no text may stand",
             "<kind>A</kind>" + cdata + "<reg>12</reg>" + cdata + "\n<n>11</n>\n<n>1</n>"},
            {"a section in a value", "<kind>" + cdata + "</kind><reg>123</reg>\n<code>" + cdata + "</code><n>1</n>"},
            {"a comment without end", "<kind>A</kind><reg>12</reg>\n" + comment.substr(0, comment.size() - 3)},
            {"a malformed tag after a section", "<kind>A</kind>" + cdata + "<reg>12</reg><n 1/>"},
        };
    };
    const auto edited = cases(longText), plain = cases(shortText);
    const std::string prolog = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    for (std::size_t i = 0; i < edited.size(); ++i) {
        SCOPED_TRACE(edited[i].first);
        const std::string converted = doc(edited[i].second, "", prolog), reference = doc(plain[i].second, "", prolog);
        ASSERT_NE(mirt::xml::ReportInputSource(converted, u"d").edits(), nullptr);
        ASSERT_EQ(mirt::xml::ReportInputSource(reference, u"d").edits(), nullptr);
        for (const bool fedReading : {false, true}) {
            const std::string expected = problemsOf(*service_, reference, fedReading);
            EXPECT_FALSE(expected.empty());
            EXPECT_EQ(problemsOf(*service_, converted, fedReading), expected) << fedReading;
        }
    }
}

// Each problem names the element open when it was found: a value error its own element, an empty
// element's errors that element, a missing child or a duplicate key the parent at its end tag.
TEST_F(SchemaCheck, NamesTheOpenElementOfEachProblem) {
    const std::string invalid =
        doc("<kind>C</kind>\n<reg>123</reg><n/>\n<item/><item id=\"1\"/><item id=\"1\"></item>");
    try {
        service_->validate(invalid);
        FAIL() << "valid";
    } catch (const XmlDocumentValidationException& e) {
        std::vector<std::string> paths;
        for (const XmlValidationError& error : e.errors()) {
            paths.push_back(std::to_string(error.lineNumber.value_or(0)) + ":" +
                            std::to_string(error.columnNumber.value_or(0)) + " " + error.elementPath.value_or("-"));
        }
        EXPECT_EQ(paths, (std::vector<std::string>{"2:15 /r/kind", "3:19 /r/n", "4:8 /r", "4:35 /r"}));
    }
    try {
        service_->validate(doc("<kind>A</kind><reg>123</reg>\n<n>1</x>"));
        FAIL() << "read";
    } catch (const XmlDocumentUnmarshalException& e) {
        ASSERT_TRUE(e.cause());
        try {
            std::rethrow_exception(e.cause());
        } catch (const std::exception& cause) {
            EXPECT_TRUE(std::string_view(cause.what()).starts_with("строка 3, столбец 7, элемент /r/n: "))
                << cause.what();
        }
    }
}

// One locked set serves several checks at once; each keeps its own problems.
TEST_F(SchemaCheck, ConcurrentChecksShareTheSetButNotTheirProblems) {
    std::string items;
    for (int i = 0; i < 2000; ++i) items += "<item id=\"" + std::to_string(i) + "\"/>";
    const std::string valid = doc("<kind>A</kind><reg>123</reg><n>1</n>" + items);
    const std::string invalid = doc("<kind>C</kind><reg>12</reg><n>1</n>" + items);
    std::vector<int> problems(8, -1);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < problems.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                int count = 0;
                try {
                    service_->validate(t % 2 == 0 ? valid : invalid);
                } catch (const XmlDocumentValidationException& e) {
                    count = static_cast<int>(e.errors().size());
                }
                if (round == 0 || problems[t] == count)
                    problems[t] = count;
                else
                    problems[t] = -2;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(problems, (std::vector<int>{0, 2, 0, 2, 0, 2, 0, 2}));
}

// The IDs a check meets are filed apart from the parser's table and found as it found them: an ID
// declared again is said where it stands again, also one referred to before its declaration; a
// reference to an ID never declared at the document's end; so among 100,000 IDs too, and for IDs
// whose length takes two units before their text.
TEST_F(SchemaCheck, SaysEveryIdDeclaredAgainAndEveryReferenceToNone) {
    const std::string name = "schema/xsd/t/ids/Ids.xsd";
    const std::string schema =
        R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:ids" elementFormDefault="qualified">
  <xs:element name="r"><xs:complexType><xs:sequence>
    <xs:element name="o" minOccurs="0" maxOccurs="unbounded"><xs:complexType>
      <xs:attribute name="id" type="xs:ID"/><xs:attribute name="refs" type="xs:IDREFS"/>
    </xs:complexType></xs:element>
  </xs:sequence></xs:complexType></xs:element>
</xs:schema>)";
    const std::vector<std::string_view> list = {name};
    const ResourceAccessXmlValidationService service(ResourceAccessXmlValidationService::createSchema(
        list, [&](std::string_view n) { return n == name ? std::optional<std::string_view>(schema) : std::nullopt; }));
    auto objects = [](const std::string& body) { return "<r xmlns=\"urn:ids\">\n" + body + "\n</r>"; };
    std::string many;
    for (int i = 0; i < 100000; ++i) many += "<o id=\"i" + std::to_string(i) + "\"/>";
    const std::string longId(40000, 'x');
    const struct {
        const char* name;
        std::string document;
        std::string problems;
    } cases[] = {
        {"distinct IDs and references to them", objects("<o id=\"a\"/><o id=\"b\" refs=\"b a\"/>"), ""},
        {"an ID declared again", objects("<o id=\"a\"/>\n<o id=\"b\"/>\n<o id=\"a\"/>"),
         "4:12 ID value 'a' is not unique\n"},
        {"references before and after their IDs and to none",
         objects("<o refs=\"a c\"/>\n<o id=\"a\"/>\n<o id=\"b\" refs=\"b\"/>"),
         "5:5 ID attribute 'c' is referenced but was never declared\n"},
        {"an ID referred to, then declared twice", objects("<o refs=\"a\"/>\n<o id=\"a\"/>\n<o id=\"a\"/>"),
         "4:12 ID value 'a' is not unique\n"},
        {"100,000 IDs, the first declared again", objects(many + "\n<o id=\"i0\"/>"),
         "3:13 ID value 'i0' is not unique\n"},
        {"long IDs, one declared again",
         objects("<o id=\"" + longId + "\"/><o id=\"" + longId + "y\"/>\n<o id=\"" + longId + "\"/>"),
         "3:40011 ID value '" + std::string(50, 'x') + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problems;
        try {
            service.validate(c.document);
        } catch (const XmlDocumentValidationException& e) {
            for (const XmlValidationError& error : e.errors())
                problems += std::to_string(error.lineNumber.value_or(0)) + ":" +
                            std::to_string(error.columnNumber.value_or(0)) + " " +
                            error.message.value_or("").substr(0, 60) + "\n";
        }
        EXPECT_EQ(problems, c.problems);
    }
}

TEST_F(SchemaCheck, ReferencesOfALargeReportDoNotCountAgainstTheBound) {
    std::string items;
    for (std::size_t i = 0; i <= mirt::xml::kEntityExpansionLimit; ++i) {
        items += "<item id=\"" + std::to_string(i) + "&amp;&#1060;\"/>";
    }
    EXPECT_NO_THROW(service_->validate(doc("<kind>A</kind><reg>123</reg><n>1</n>" + items)));
}

TEST_F(SchemaCheck, EntityBombIsStoppedNotExpanded) {
    std::string dtd = "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">";
    std::string previous = "a";
    for (char name = 'b'; name <= 'j'; ++name) {
        dtd += std::string("<!ENTITY ") + name + " \"";
        for (int i = 0; i < 10; ++i) dtd += "&" + previous + ";";
        dtd += "\">";
        previous = std::string(1, name);
    }
    dtd += "]>";
    EXPECT_THROW(service_->validate(doc("<kind>&j;</kind><reg>123</reg><n>1</n>", "", dtd)),
                 XmlDocumentUnmarshalException);
}

TEST_F(SchemaCheck, SchemaStepTurnsAnyFailureIntoTheReadingFailure) {
    using mirt::reading::checkDocumentSchema;
    EXPECT_NO_THROW(checkDocumentSchema(*service_, doc(kValidBody), "mirt-1"));
    for (const std::string& document : {doc("<kind>C</kind>"), std::string("<r")}) {
        try {
            checkDocumentSchema(*service_, document, "mirt-1700000000000");
            ADD_FAILURE() << "passed";
        } catch (const mirt::values::XsdDocumentException& e) {
            EXPECT_STREQ(e.what(), "Документ c process_id=mirt-1700000000000 содержит ошибки в XSD схеме.");
        }
    }
}

// A document the check cannot read to its end is logged with the reason of its parse. One its
// parse refuses for the input's safety fails as a report that cannot be read (every parse refuses
// it alike, whichever reads it first); one that is not well-formed, as a report against its schema.
TEST_F(SchemaCheck, AnUnreadDocumentIsLoggedWithTheReason) {
    using mirt::reading::checkDocumentSchema;
    std::string attributes, nested, names;
    for (int i = 0; i < 101; ++i) attributes += " a" + std::to_string(i) + "=\"\"";
    for (int i = 0; i < 300; ++i) nested += "<item>";
    for (int i = 0; i < 1100; ++i) names += "<u" + std::to_string(i) + "/>";
    const struct {
        const char* name;
        std::string document;
        std::string reason;
        bool refused;  // for the input's safety
    } cases[] = {
        {"101 attributes", doc(kValidBody, attributes), "Превышено допустимое число атрибутов элемента: 100", true},
        {"nested 300 deep", doc(kValidBody + nested), "Превышена допустимая глубина вложенности элементов: 256", true},
        {"elements of 1,100 names", doc(kValidBody + names),
         "Превышено допустимое число различных имён элементов: 1024", true},
        {"not well-formed", doc("<kind>A</kind><reg>123</reg>\n<n>1</x>"),
         "строка 3, столбец 7, элемент /r/n: expected end of tag 'n'", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mirt::log::ScopedLogCapture capture;
        try {
            checkDocumentSchema(*service_, c.document, "p");
            ADD_FAILURE() << "passed";
        } catch (const mirt::values::XmlDocumentException& e) {
            EXPECT_TRUE(c.refused);
            EXPECT_STREQ(e.what(), "Данный формат неизвестен или не поддерживается: ");
            try {
                std::rethrow_if_nested(e);
            } catch (const std::runtime_error& reason) {
                EXPECT_EQ(reason.what(), "Ошибка разбора документа: " + c.reason);
            }
        } catch (const mirt::values::XsdDocumentException&) {
            EXPECT_FALSE(c.refused);
        }
        EXPECT_EQ(capture.messages(),
                  std::vector<std::string>{"Документ не прочитан при проверке по схеме: processId=p, причина=Ошибка "
                                           "проверки документа по схеме: " +
                                           c.reason});
    }
}

TEST_F(SchemaCheck, BuildingASetFailsForWhatCannotBeServedOrCompiled) {
    auto with = [](std::string name, std::string text) {
        auto resources = std::make_shared<std::map<std::string, std::string, std::less<>>>(kResources);
        (*resources)[std::move(name)] = std::move(text);
        return [resources](std::string_view n) -> std::optional<std::string_view> {
            auto it = resources->find(n);
            if (it == resources->end()) return std::nullopt;
            return std::string_view(it->second);
        };
    };
    auto importing = [](const std::string& location) {
        return R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:x"><xs:import namespace="urn:y" schemaLocation=")" +
               location + R"("/></xs:schema>)";
    };
    const std::string bad = "schema/xsd/t/Bad.xsd";
    const struct {
        const char* name;
        ResourceAccessXmlValidationService::ResourceLookup lookup;
    } cases[] = {
        {"missing resource", lookup},
        {"location on a host", with(bad, importing("http://example.invalid/y.xsd"))},
        {"location on the local disk", with(bad, importing("file:///etc/hosts"))},
        {"location leaving the embedded tree", with(bad, importing("../../../../etc/y.xsd"))},
        {"relative location that is not embedded", with(bad, importing("y.xsd"))},
        {"schema error",
         with(
             bad,
             R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"><xs:element name="e" type="nope"/></xs:schema>)")},
        {"not well-formed schema", with(bad, "<xs:schema")},
        {"ambiguous content model",
         with(bad,
              R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"><xs:element name="e"><xs:complexType><xs:choice>
           <xs:element name="a"/><xs:sequence><xs:element name="a"/><xs:element name="b"/></xs:sequence>
         </xs:choice></xs:complexType></xs:element></xs:schema>)")},
        {"schema with an external DTD",
         with(
             bad,
             R"(<!DOCTYPE xs:schema SYSTEM "http://www.w3.org/2001/XMLSchema.dtd"><xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"/>)")},
    };
    const std::vector<std::string_view> list = {"schema/xsd/t/common/Common.xsd", bad};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(ResourceAccessXmlValidationService::createSchema(list, c.lookup), std::runtime_error);
    }
}

}  // namespace
