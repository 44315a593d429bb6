#include "app/ResourceAccessXmlValidationService.h"
#include "xml/CompactIdContext.h"
#include "xml/SchemaSetGrammar.h"
#include "xml/XercesInternals.h"
#include "xml/XercesText.h"
#include "xml/XercesTestRuntime.h"
#include "xml/XmlDocumentValidationException.h"
#include "xml/XmlInputSafety.h"
#include "xml/XmlValidationService.h"

#include <gtest/gtest.h>

#include <xercesc/internal/ValidationContextImpl.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/Base64.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/regx/RangeToken.hpp>
#include <xercesc/util/regx/RegularExpression.hpp>
#include <xercesc/validators/datatype/DatatypeValidator.hpp>
#include <xercesc/validators/datatype/DatatypeValidatorFactory.hpp>
#include <xercesc/validators/schema/SchemaGrammar.hpp>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// A type's compiled pattern, the tree of tokens it keeps and a character class's map of the first
// code points, which Xerces-C keeps private.
namespace mirt::xml {
namespace {
struct PatternOfType {
    using type = xercesc::RegularExpression* xercesc::DatatypeValidator::*;
};
struct TokensOfPattern {
    using type = xercesc::Token* xercesc::RegularExpression::*;
};
struct MapOfCharacterClass {
    using type = int* xercesc::RangeToken::*;
};
}  // namespace
PatternOfType::type memberOf(PatternOfType);
TokensOfPattern::type memberOf(TokensOfPattern);
MapOfCharacterClass::type memberOf(MapOfCharacterClass);
template struct Granted<PatternOfType, &xercesc::DatatypeValidator::fRegex>;
template struct Granted<TokensOfPattern, &xercesc::RegularExpression::fTokenTree>;
template struct Granted<MapOfCharacterClass, &xercesc::RangeToken::fMap>;
}  // namespace mirt::xml

namespace {

using mirt::app::ResourceAccessXmlValidationService;
using mirt::xml::XmlDocumentUnmarshalException;
using mirt::xml::XmlDocumentValidationException;
using mirt::xml::XmlValidationError;

// Values a validator takes apart or decodes: lists (of the built-in types and of the schema's own,
// restricted by length, enumeration and pattern, under a fixed value and a unique constraint), IDs
// and references to them, base64 (plain, of a length, of an enumeration).
const std::string kName = "schema/xsd/t/values/Values.xsd";
const std::string kSchema =
    R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:v" xmlns:v="urn:v" elementFormDefault="qualified">
  <xs:simpleType name="ints"><xs:list itemType="xs:integer"/></xs:simpleType>
  <xs:simpleType name="fewInts"><xs:restriction base="v:ints"><xs:maxLength value="3"/><xs:minLength value="2"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="enumInts"><xs:restriction base="v:ints"><xs:enumeration value="1 2 3"/><xs:enumeration value="4"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="patInts"><xs:restriction base="v:ints"><xs:pattern value="[1-5 ]*"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="patFew"><xs:restriction base="v:patInts"><xs:length value="2"/><xs:pattern value="1.*"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="uris"><xs:list itemType="xs:anyURI"/></xs:simpleType>
  <xs:element name="r"><xs:complexType><xs:choice maxOccurs="unbounded">
    <xs:element name="nmtokens" type="xs:NMTOKENS"/>
    <xs:element name="entities" type="xs:ENTITIES"/>
    <xs:element name="idrefs" type="xs:IDREFS"/>
    <xs:element name="id" type="xs:ID"/>
    <xs:element name="ints" type="v:ints"/>
    <xs:element name="few" type="v:fewInts"/>
    <xs:element name="enum" type="v:enumInts"/>
    <xs:element name="pat" type="v:patInts"/>
    <xs:element name="patfew" type="v:patFew"/>
    <xs:element name="fixed" type="v:ints" fixed="1 2 3"/>
    <xs:element name="uris" type="v:uris"/>
    <xs:element name="b64" type="xs:base64Binary"/>
    <xs:element name="b64len"><xs:simpleType><xs:restriction base="xs:base64Binary"><xs:length value="4"/></xs:restriction></xs:simpleType></xs:element>
    <xs:element name="b64enum"><xs:simpleType><xs:restriction base="xs:base64Binary"><xs:enumeration value="3q2+7w=="/></xs:restriction></xs:simpleType></xs:element>
    <xs:element name="o"><xs:complexType mixed="true"><xs:sequence><xs:any processContents="lax" minOccurs="0" maxOccurs="unbounded"/></xs:sequence>
      <xs:attribute name="refs" type="xs:IDREFS"/><xs:attribute name="toks" type="xs:NMTOKENS"/></xs:complexType></xs:element>
  </xs:choice></xs:complexType>
  <xs:unique name="u"><xs:selector xpath="v:ints"/><xs:field xpath="."/></xs:unique>
  </xs:element>
</xs:schema>)";

class SchemaCheckOfValues : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        xml_test::ensureXerces();
        const std::vector<std::string_view> list = {kName};
        service_ = new ResourceAccessXmlValidationService(ResourceAccessXmlValidationService::createSchema(
            list,
            [](std::string_view n) { return n == kName ? std::optional<std::string_view>(kSchema) : std::nullopt; }));
    }
    static void TearDownTestSuite() {
        delete service_;
        service_ = nullptr;
    }

    // The document of `body` in the root.
    static std::string documentOf(const std::string& body) {
        return "<r xmlns=\"urn:v\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\""
               " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">" +
               body + "</r>";
    }

    // The problems of `body` in the root, a line each: its column and message; the count of them all
    // last, where it is more than those kept. Checked alone, or feeding a reading where
    // `fedReading`: the scanner then hands on the text as the document has it, not as the type
    // collapses its white space.
    static std::string problemsOf(const std::string& body, bool fedReading = false) {
        try {
            xercesc::DefaultHandler reading;
            if (fedReading)
                service_->validate(documentOf(body), reading);
            else
                service_->validate(documentOf(body));
        } catch (const XmlDocumentValidationException& e) {
            std::string problems;
            for (const XmlValidationError& error : e.errors())
                problems += std::to_string(error.columnNumber.value_or(0)) + " " + error.message.value_or("") + "\n";
            if (e.errorCount() != e.errors().size()) problems += "of " + std::to_string(e.errorCount()) + "\n";
            return problems;
        }
        return "";
    }

    // The reason the input's safety refuses `body` in the root for, or "" where it is checked.
    static std::string refusalOf(const std::string& body, bool fedReading = false) {
        try {
            problemsOf(body, fedReading);
        } catch (const XmlDocumentUnmarshalException& e) {
            try {
                std::rethrow_exception(e.cause());
            } catch (const mirt::xml::InputRefusedException& refusal) {
                return refusal.what();
            }
        }
        return "";
    }

    static ResourceAccessXmlValidationService* service_;
};

ResourceAccessXmlValidationService* SchemaCheckOfValues::service_ = nullptr;

// A list is taken item by item, a base64 value where it stands: each finds what it found taken
// whole (an item of the wrong type, the count of items against a length, an enumeration compared
// by value, a pattern over the whole list and over its base's; a value that does not decode, or
// decodes to a length other than asked), in lists of elements and attributes and of types that
// xsi:type names in open content.
TEST_F(SchemaCheckOfValues, ListsAndBinaryValuesFindWhatTheyFound) {
    const struct {
        const char* name;
        std::string body;
        std::string problems;
    } cases[] = {
        {"items between white space of every kind", "<nmtokens> a b\tc\nd\r </nmtokens>", ""},
        {"an item of the wrong type", "<nmtokens>  a  !b c  </nmtokens>",
         "148 value '!b' does not match regular expression facet '\\c+'\n"},
        {"no item", "<nmtokens>   </nmtokens>",
         "140 value '' has length '0' which is less than minLength facet value '1'\n"},
        {"no item, no text", "<nmtokens></nmtokens>",
         "137 value '' has length '0' which is less than minLength facet value '1'\n"},
        {"an entity, which no document declares", "<entities>a b</entities>", "140 value 'a' is invalid ENTITY\n"},
        {"items of the schema's list", "<ints>1 2 3</ints><ints>01 2 4</ints>", ""},
        {"an item of the schema's list of the wrong type", "<ints>1 x 3</ints>",
         "134 value 'x' does not match regular expression facet '[+\\-]?[0-9]+'\n"},
        {"fewer items than the least", "<few>1</few>",
         "128 value '1' has length '1' which is less than minLength facet value '2'\n"},
        {"more items than the most", "<few>1 2</few><few>1 2 3 4</few>",
         "148 value '1 2 3 4' has length '4' which exceeds maxLength facet value '3'\n"},
        {"lists of an enumeration, compared by value", "<enum>1 2 3</enum><enum>01 2 3</enum><enum>04</enum>", ""},
        {"lists not of the enumeration", "<enum>1 2</enum><enum>5</enum>",
         "132 value '1 2' not in enumeration\n146 value '5' not in enumeration\n"},
        {"a list against its pattern", "<pat>1 2 5</pat><pat>1 6</pat>",
         "146 value '1 6' does not match regular expression facet '[1-5 ]*'\n"},
        {"a list against its pattern, its base's and its length",
         "<patfew>1 2</patfew><patfew>2 1</patfew><patfew>1 2 3</patfew><patfew>1 7</patfew>",
         "156 value '2 1' does not match regular expression facet '1.*'\n"
         "178 value '1 2 3' has length '3' which is not equal to length facet value '2'\n"
         "198 value '1 7' does not match regular expression facet '[1-5 ]*'\n"},
        {"a list under a fixed value, compared by value", "<fixed>1 2 3</fixed><fixed>01 2 3</fixed><fixed/>", ""},
        {"a list other than the fixed value", "<fixed>1 2</fixed>",
         "134 content of element 'fixed' differs from its declared fixed value\n"},
        {"lists unique by value", "<ints>1 2</ints><ints>1  2</ints>",
         "149 element 'r' declares duplicate identity constraint unique values\n"},
        // whatever the key of the process's hash
        {"lists unique by value, their items written apart", "<ints>1 2 3</ints><ints>01 2 3</ints>",
         "153 element 'r' declares duplicate identity constraint unique values\n"},
        {"lists unique by value, those without items", "<ints/><ints>1</ints><ints> </ints>",
         "151 element 'r' declares duplicate identity constraint unique values\n"},
        {"lists in attributes and of types xsi:type names",
         "<o toks=\"a !b\"><a xsi:type=\"xs:NMTOKENS\">a b !c d</a><a xsi:type=\"xs:NMTOKENS\"/>"
         "<a xsi:type=\"xs:ENTITIES\"> e </a></o>",
         "131 value '!b' does not match regular expression facet '\\c+'\n"
         "169 value '!c' does not match regular expression facet '\\c+'\n"},
        {"base64 that decodes, also with a blank between its characters",
         "<b64>3q2+7w==</b64><b64>3q2+ 7w==</b64><b64>3q2+  7w==</b64><b64> 3q2+7w==</b64><b64>3q2+</b64>"
         "<b64>3q2+7wQ=</b64><b64></b64>",
         ""},
        {"base64 that does not",
         "<b64>3q2+7w=</b64><b64>3q2+7w</b64><b64>3q2+7x==</b64><b64>3q2+7wR=</b64><b64>3q2+!w==</b64>",
         "134 value '3q2+7w=' is invalid Base64-encoded binary\n"
         "151 value '3q2+7w' is invalid Base64-encoded binary\n"
         "170 value '3q2+7x==' is invalid Base64-encoded binary\n"
         "189 value '3q2+7wR=' is invalid Base64-encoded binary\n"
         "208 value '3q2+!w==' is invalid Base64-encoded binary\n"},
        {"base64 with padding inside its data", "<b64>3q==7w==</b64><b64>3q2+7w==3q2+7w==</b64><b64>3q=+7w==</b64>",
         "135 value '3q==7w==' is invalid Base64-encoded binary\n"
         "162 value '3q2+7w==3q2+7w==' is invalid Base64-encoded binary\n"
         "181 value '3q=+7w==' is invalid Base64-encoded binary\n"},
        {"base64 of characters whose low byte is one of base64 or the end",
         "<b64>3q2&#x141;7w==</b64><b64>3q2+&#x100;7w==</b64>", ""},
        {"base64 of a length", "<b64len>3q2+7w==</b64len><b64len>3q2+7wQ=</b64len>",
         "166 value '3q2+7wQ=' has length '5' which is not equal to length facet value '4'\n"},
        {"base64 of an enumeration",
         "<b64enum>3q2+7w==</b64enum><b64enum>3q2+ 7w==</b64enum><b64enum>3q2+7wQ=</b64enum>",
         "198 value '3q2+7wQ=' not in enumeration\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(problemsOf(c.body), c.problems);
    }
}

// The character classes of `token` and its children: how many, and how many of them have no map.
struct CharacterClasses {
    int all = 0, withoutMap = 0;
};
void countClasses(const xercesc::Token* token, CharacterClasses& classes) {
    if (!token) return;
    if (token->getTokenType() == xercesc::Token::T_RANGE || token->getTokenType() == xercesc::Token::T_NRANGE) {
        ++classes.all;
        if (!(static_cast<const xercesc::RangeToken*>(token)->*mirt::xml::memberOf(mirt::xml::MapOfCharacterClass{})))
            ++classes.withoutMap;
    }
    for (XMLSize_t i = 0; i < token->size(); ++i) countClasses(token->getChild(i), classes);
}

// A pattern's character classes are whole once the schema is compiled, before any match: each has
// the map its matches read (it was built at the first match, unguarded, so that threads matching
// first together on a fresh schema could read it half built).
TEST(SchemaPatterns, CharacterClassesAreWholeBeforeTheirFirstMatch) {
    xml_test::ensureXerces();
    const std::string name = "schema/xsd/t/values/Patterns.xsd";
    const char* patterns[] = {"[a-zA-Z]+[0-9]*", "[^0-9]+", "\\p{Lu}\\d", "[А-Яа-яЁё]+", "(a|[b-d])*x[^\\s]", "\\c+"};
    std::string schema =
        R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:p" xmlns:p="urn:p">)";
    for (std::size_t i = 0; i < std::size(patterns); ++i)
        schema += "<xs:simpleType name=\"t" + std::to_string(i) +
                  "\"><xs:restriction base=\"xs:string\"><xs:pattern value=\"" + patterns[i] +
                  "\"/></xs:restriction></xs:simpleType>";
    schema += "</xs:schema>";
    const std::vector<std::string_view> list = {name};
    const auto pool = mirt::xml::compileSchemaSet(
        list, [&](std::string_view n) { return n == name ? std::optional<std::string_view>(schema) : std::nullopt; });
    xercesc::RefHashTableOfEnumerator<xercesc::Grammar> grammars = pool->getGrammarEnumerator();
    while (grammars.hasMoreElements()) {
        auto& grammar = static_cast<xercesc::SchemaGrammar&>(grammars.nextElement());
        if (std::u16string_view(grammar.getTargetNamespace()) != u"urn:p") continue;
        for (std::size_t i = 0; i < std::size(patterns); ++i) {
            const std::u16string type = u"urn:p,t" + mirt::xml::fromUtf8(std::to_string(i));
            const xercesc::DatatypeValidator* dv = grammar.getDatatypeRegistry()->getDatatypeValidator(type.c_str());
            ASSERT_NE(dv, nullptr) << patterns[i];
            const xercesc::RegularExpression* pattern = dv->*mirt::xml::memberOf(mirt::xml::PatternOfType{});
            ASSERT_NE(pattern, nullptr) << patterns[i];
            const xercesc::Token* tokens = pattern->*mirt::xml::memberOf(mirt::xml::TokensOfPattern{});
            ASSERT_NE(tokens, nullptr) << patterns[i];
            CharacterClasses classes;
            countClasses(tokens, classes);
            EXPECT_GT(classes.all, 0) << patterns[i];
            EXPECT_EQ(classes.withoutMap, 0) << patterns[i];
        }
        return;
    }
    FAIL() << "no grammar of urn:p";
}

// One schema checks on many threads at once from its first use on: each thread's document gets its
// own problems, never another's value, whatever the others check meanwhile (a list's length and
// enumeration, a pattern of a character class matched first by several threads together).
TEST_F(SchemaCheckOfValues, OneSchemaChecksOnManyThreadsAtOnce) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 20;
    const std::string name = "schema/xsd/t/values/Shared.xsd";
    const std::string schema =
        R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:v" xmlns:v="urn:v" elementFormDefault="qualified">
  <xs:simpleType name="few"><xs:restriction><xs:simpleType><xs:list itemType="xs:NMTOKEN"/></xs:simpleType><xs:maxLength value="2"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="one"><xs:restriction><xs:simpleType><xs:list itemType="xs:NMTOKEN"/></xs:simpleType><xs:enumeration value="a b"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="word"><xs:restriction base="xs:string"><xs:pattern value="[А-Яа-яЁё]+[0-9]*"/></xs:restriction></xs:simpleType>
  <xs:element name="r"><xs:complexType><xs:sequence>
    <xs:element name="few" type="v:few"/><xs:element name="one" type="v:one"/><xs:element name="word" type="v:word"/>
  </xs:sequence></xs:complexType></xs:element>
</xs:schema>)";
    // thread k's document and the problems it has
    const auto documentOfThread = [](int k) {
        const std::string t = std::to_string(k);
        return "<r xmlns=\"urn:v\"><few>t" + t + " u" + t + " v" + t + "</few><one>b" + t + "</one><word>Слово" + t +
               "</word></r>";
    };
    const auto problemsOfThread = [](int k) {
        const std::string t = std::to_string(k);
        return "value 't" + t + " u" + t + " v" + t +
               "' has length '3' which exceeds maxLength facet value '2'\n"
               "value 'b" + t + "' not in enumeration\n";
    };
    for (int round = 0; round < kRounds; ++round) {
        const std::vector<std::string_view> list = {name};
        const ResourceAccessXmlValidationService service(ResourceAccessXmlValidationService::createSchema(
            list, [&](std::string_view n) { return n == name ? std::optional<std::string_view>(schema) : std::nullopt; }));
        std::atomic<int> ready{0};
        std::vector<std::string> found(kThreads);
        std::vector<std::thread> threads;
        for (int k = 0; k < kThreads; ++k)
            threads.emplace_back([&, k] {
                const std::string document = documentOfThread(k);
                ++ready;
                while (ready < kThreads) std::this_thread::yield();
                for (int i = 0; i < 5; ++i) {
                    std::string problems;
                    try {
                        service.validate(document);
                    } catch (const XmlDocumentValidationException& e) {
                        for (const XmlValidationError& error : e.errors()) problems += error.message.value_or("") + "\n";
                    }
                    if (problems != problemsOfThread(k)) {
                        found[k] = problems;
                        return;
                    }
                }
            });
        for (auto& thread : threads) thread.join();
        for (int k = 0; k < kThreads; ++k) ASSERT_EQ(found[k], "") << "round " << round << ", thread " << k;
    }
}

// The list types' validator takes the items of a text as the document has it, between white space
// of every kind (blank, tab, line feed, carriage return), before, between and after them, and no
// other character (NEL, LINE SEPARATOR, NO-BREAK SPACE) as white space: so does it check each item,
// count them against a length, compare a list with an enumeration's and with another list, and
// write a list's canonical form. The scanner collapses a list's white space before the schema check
// sees it; the validator is given the raw text here.
TEST_F(SchemaCheckOfValues, ListValidatorTakesItemsBetweenWhiteSpaceOfEveryKind) {
    const std::vector<std::string_view> list = {kName};
    const auto pool = mirt::xml::compileSchemaSet(
        list, [](std::string_view n) { return n == kName ? std::optional<std::string_view>(kSchema) : std::nullopt; });
    xercesc::SchemaGrammar* grammar = nullptr;
    for (auto grammars = pool->getGrammarEnumerator(); grammars.hasMoreElements();)
        if (auto* g = dynamic_cast<xercesc::SchemaGrammar*>(&grammars.nextElement());
            g && mirt::xml::toUtf8(g->getTargetNamespace()) == "urn:v")
            grammar = g;
    ASSERT_NE(grammar, nullptr);
    auto* manager = xercesc::XMLPlatformUtils::fgMemoryManager;
    auto type = [&](const char* name) {
        xercesc::DatatypeValidator* validator =
            grammar->getDatatypeRegistry()->getDatatypeValidator(mirt::xml::fromUtf8(name).c_str());
        EXPECT_NE(validator, nullptr) << name;
        return validator;
    };
    const std::string blanks = " \t\n\r", nel = "\xC2\x85", lineSeparator = "\xE2\x80\xA8", noBreak = "\xC2\xA0";

    // the validation of a text: "" or why it fails
    const struct {
        const char* name;
        const char* type;
        std::string text;
        std::string failure;
    } checks[] = {
        {"items between white space of every kind", "NMTOKENS", blanks + "a" + blanks + "b\tc\nd\re" + blanks, ""},
        {"no item between white space of every kind", "NMTOKENS", blanks + blanks,
         "value '" + blanks + blanks + "' has length '0' which is less than minLength facet value '1'"},
        {"items against their type", "urn:v,ints", "\t1\n02\r+3 ", ""},
        {"NEL between items, which is none of a list's white space", "urn:v,ints", "1" + nel + "2",
         "value '1" + nel + "2' does not match regular expression facet '[+\\-]?[0-9]+'"},
        {"LINE SEPARATOR between items", "urn:v,ints", "1" + lineSeparator + "2",
         "value '1" + lineSeparator + "2' does not match regular expression facet '[+\\-]?[0-9]+'"},
        {"NO-BREAK SPACE between items", "urn:v,ints", "1" + noBreak + "2",
         "value '1" + noBreak + "2' does not match regular expression facet '[+\\-]?[0-9]+'"},
        {"the least items between white space", "urn:v,fewInts", "\n1\t\r2" + blanks, ""},
        {"the most items between white space", "urn:v,fewInts", blanks + "1\r\n2\t\t3\n", ""},
        {"fewer items than the least", "urn:v,fewInts", blanks + "1" + blanks,
         "value '" + blanks + "1" + blanks + "' has length '1' which is less than minLength facet value '2'"},
        {"more items than the most", "urn:v,fewInts", "1\t2\n3\r4",
         "value '1\t2\n3\r4' has length '4' which exceeds maxLength facet value '3'"},
        {"items of an enumeration, compared by value", "urn:v,enumInts", "\r01\n2\t3 ", ""},
        {"one item of an enumeration", "urn:v,enumInts", "\t4\n", ""},
        {"items of no enumeration", "urn:v,enumInts", "1\t2", "value '1\t2' not in enumeration"},
        {"items of no enumeration, of as many", "urn:v,enumInts", "1\t2\n4", "value '1\t2\n4' not in enumeration"},
    };
    for (const auto& c : checks) {
        SCOPED_TRACE(c.name);
        std::string failure;
        xercesc::ValidationContextImpl context(manager);
        try {
            type(c.type)->validate(mirt::xml::fromUtf8(c.text).c_str(), &context, manager);
        } catch (const xercesc::XMLException& e) {
            failure = mirt::xml::toUtf8(e.getMessage());
        }
        EXPECT_EQ(failure, c.failure);
    }

    // lists compared by value, item by item: as many items first
    const struct {
        const char* name;
        std::string left, right;
        int order;
    } comparisons[] = {
        {"the same items between other white space", "\t1\n2\r", " 01  +2 ", 0},
        {"fewer items", blanks + "3" + blanks, "1\n2", -1},
        {"as many, a greater item", "1\t3", " 1\r2", 1},
        {"as many, a lesser item", "\n1\t2\r", "1 3", -1},
    };
    for (const auto& c : comparisons) {
        SCOPED_TRACE(c.name);
        const int order =
            type("urn:v,ints")
                ->compare(mirt::xml::fromUtf8(c.left).c_str(), mirt::xml::fromUtf8(c.right).c_str(), manager);
        EXPECT_EQ((order > 0) - (order < 0), c.order);
    }

    // the canonical form: the items' own, a blank after each (as Xerces-C writes it)
    const XMLCh* canonical = type("urn:v,ints")
                                 ->getCanonicalRepresentation(
                                     u"\t01\n+2\r 3"
                                     u"\r\n",
                                     manager, true);
    ASSERT_NE(canonical, nullptr);
    EXPECT_EQ(mirt::xml::toUtf8(canonical), "1 2 3 ");
    manager->deallocate(const_cast<XMLCh*>(canonical));
}

// The length of a base64 value, from the raw text: under the schema's rule, by which
// base64Binary's validator takes a value, a single blank between characters and no other white
// space, padding only at the end, the bits a pad leaves unused clear; under RFC 2045 white space of
// every kind anywhere. Each length is what the unpatched decoder decodes, -1 where it decodes
// nothing; the validator refuses a value the length refuses, but for the empty one, of no bytes.
// The scanner collapses a base64 value's white space before the schema check sees it, so no
// document reaches the blanks here.
TEST_F(SchemaCheckOfValues, Base64LengthOfRawTextIsWhatTheDecoderDecodes) {
    using xercesc::Base64;
    auto* manager = xercesc::XMLPlatformUtils::fgMemoryManager;
    auto expectLength = [&](const std::u16string& text, Base64::Conformance conform, int length) {
        EXPECT_EQ(Base64::getDataLength(text.c_str(), manager, conform), length);
        XMLSize_t decoded = 0;
        XMLByte* bytes = Base64::decodeToXMLByte(text.c_str(), &decoded, manager, conform);
        EXPECT_EQ(bytes == nullptr ? -1 : static_cast<int>(decoded), length) << "decoded";
        manager->deallocate(bytes);
    };
    const struct {
        const char* name;
        std::u16string text;
        int length;  // the bytes decoded, or -1
        bool valid;  // base64Binary's verdict
    } schema[] = {
        {"one quadruplet", u"3q2+", 3, true},
        {"two pads", u"3q2+7w==", 4, true},
        {"one pad", u"3q2+7wQ=", 5, true},
        {"a blank between quadruplets", u"3q2+ 7w==", 4, true},
        {"a blank between every two characters", u"3 q 2 + 7 w = =", 4, true},
        {"a leading blank", u" 3q2+7w==", -1, false},
        {"two blanks together", u"3q2+  7w==", -1, false},
        {"a trailing blank", u"3q2+7w== ", -1, false},
        {"a tab, which the schema's rule takes for no blank", u"3q2+\t7w==", -1, false},
        {"a tab inside a quadruplet", u"3q2\t7w==", -1, false},
        {"a padded quadruplet before the last", u"3q==7w==", -1, false},
        {"a pad between data", u"3q=+7w==", -1, false},
        {"padded quadruplets one after the other", u"3q2+7w==3q2+7w==", -1, false},
        {"data after a pad in the last quadruplet", u"3q2+7w=A", -1, false},
        {"only pads", u"====", -1, false},
        {"two pads, a low bit set", u"3q2+7x==", -1, false},
        {"two pads, the fourth bit set", u"3q2+7I==", -1, false},
        {"one pad, a low bit set", u"3q2+7wR=", -1, false},
        {"one pad, the second bit set", u"3q2+7wC=", -1, false},
        {"characters not of quadruplets", u"3q2+7w=", -1, false},
        {"two characters past a quadruplet", u"3q2+7w", -1, false},
        {"no data", u"", -1, true},
        {"a character whose low byte is data", u"3q2\u01417w==", 4, true},
        {"a character whose low byte ends the text", u"3q2+\u01007w==", 3, true},
        {"a first character whose low byte ends the text", u"\u01003q2+", -1, false},
    };
    xercesc::DatatypeValidator* base64Binary =
        xercesc::DatatypeValidatorFactory().getDatatypeValidator(xercesc::SchemaSymbols::fgDT_BASE64BINARY);
    ASSERT_NE(base64Binary, nullptr);
    for (const auto& c : schema) {
        SCOPED_TRACE(c.name);
        expectLength(c.text, Base64::Conf_Schema, c.length);
        bool valid = true;
        xercesc::ValidationContextImpl context(manager);
        try {
            base64Binary->validate(c.text.c_str(), &context, manager);
        } catch (const xercesc::XMLException&) {
            valid = false;
        }
        EXPECT_EQ(valid, c.valid) << "validated";
    }
    const struct {
        const char* name;
        std::u16string text;
        int length;
    } rfc2045[] = {
        {"white space of every kind, several together", u"\t3q2+ \n\r 7w==\n ", 4},
        {"white space alone: no data", u" \t\r\n", -1},
        {"a padded quadruplet between white space", u"3q== 7w==", -1},
    };
    for (const auto& c : rfc2045) {
        SCOPED_TRACE(std::string("RFC 2045: ") + c.name);
        expectLength(c.text, Base64::Conf_RFC2045, c.length);
    }
}

// The references to IDs never declared come at the document's end in the order of their names,
// whatever the order they stand in and however many there are (the first kept, all counted), in
// lists of elements and attributes; a reference to an ID declared before or after it never comes.
TEST_F(SchemaCheckOfValues, ReferencesToIdsNeverDeclaredComeInTheOrderOfTheirNames) {
    std::string body, names;
    for (int i = 59; i >= 0; --i) {
        const std::string name = std::to_string(i);
        body.append(i % 2 ? "<idrefs>a" : "<o refs=\"a").append(name).append(i % 2 ? " b</idrefs>" : " b\"/>");
    }
    body += "<id>b</id><idrefs>b c0</idrefs><id>c0</id>";
    std::vector<std::string> sorted;
    for (int i = 0; i < 60; ++i) sorted.push_back(std::string(1, 'a').append(std::to_string(i)));
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < mirt::xml::kKeptValidationErrors; ++i) names += sorted[i] + "\n";
    const std::string problems = problemsOf(body);
    std::string given;  // the names the problems quote
    for (std::size_t at = problems.find('\''); at != std::string::npos; at = problems.find('\'', at + 1)) {
        const std::size_t end = problems.find('\'', at + 1);
        given += problems.substr(at + 1, end - at - 1) + "\n";
        at = end;
    }
    EXPECT_EQ(given, names);
    EXPECT_TRUE(problems.ends_with("of 60\n")) << problems;
}

// References to IDs not declared yet may take as many bytes as the document and 32 MiB more,
// counted at two bytes a character of a name and 34 more each (the most the check holds of one):
// a document whose references reach the bound to its byte is checked, one a byte shorter, whose
// bound is a byte less, is refused as the input's safety refuses a document, before the end of its
// parse; the same references to IDs declared before them are checked whatever their number.
TEST_F(SchemaCheckOfValues, ReferencesAheadOfTheirIdsAreBounded) {
    // names of five characters, "a" and four of 36
    auto name = [](std::size_t i) {
        std::string text = "a";
        for (int digit = 0; digit < 4; ++digit, i /= 36) text += "0123456789abcdefghijklmnopqrstuvwxyz"[i % 36];
        return text;
    };
    auto references = [&](std::size_t count, std::size_t blanks = 0) {
        std::string list = "<idrefs>";
        for (std::size_t i = 0; i < count; ++i) list += name(i) + " ";
        return list + std::string(blanks, ' ') + "</idrefs>";
    };
    const std::size_t slack = std::size_t{32} << 20, counted = 2 * 5 + 34;
    // each counted against its 6 bytes of the document: blanks after them make up the rest
    const std::size_t fixed = documentOf(references(0)).size();
    const std::size_t count = (slack + fixed) / (counted - 6) + 1;
    const std::size_t blanks = count * (counted - 6) - slack - fixed;
    const std::string atTheBound = references(count, blanks);
    ASSERT_EQ(count * counted, documentOf(atTheBound).size() + slack);
    std::string problems;
    EXPECT_NO_THROW(problems = problemsOf(atTheBound)) << "refused at the bound";
    EXPECT_EQ(problems.substr(problems.rfind('\n', problems.size() - 2) + 1), "of " + std::to_string(count) + "\n");
    EXPECT_EQ(refusalOf(references(count, blanks - 1)),
              "Превышен допустимый объём ссылок на ещё не объявленные идентификаторы: " +
                  std::to_string(count * counted - 1) + " байт");
    std::string declared;
    for (std::size_t i = 0; i < 300'000; ++i) declared += "<id>" + name(i) + "</id>";
    EXPECT_EQ(problemsOf(declared + references(300'000) + references(300'000) + references(300'000) +
                         references(300'000) + references(300'000)),
              "");
}

// The text of an element checked as a type Xerces-C takes apart (a number, a date, a URI, a
// qualified name, an ID) may have 4096 characters beside its white space, and so may an item of a
// list of such a type: one more is refused as the input's safety refuses a document, whether the
// schema or xsi:type gives the type, across the element's children too, and a character outside
// the BMP is one; a text checked as text, a list of short items, or the text of an element of open
// content after a typed one is checked whatever its length. Alike where the check feeds a reading,
// whose scanner hands on the text with its white space as the document has it.
TEST_F(SchemaCheckOfValues, TextsOfTypesTakenApartAreBounded) {
    const std::size_t most = mirt::xml::kMaxTypedValueCharacters;
    const std::string digits(most, '1'), over = digits + "1";
    // a character outside the BMP, two units of UTF-16
    auto wide = [](std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) text += "\xF0\x9F\x98\x80";
        return text;
    };
    const std::string blanks = " \t\r\n";
    auto typed = [](const char* type, const std::string& text) {
        return std::string("<o><a xsi:type=\"xs:") + type + "\">" + text + "</a></o>";
    };
    auto refused = [](const char* type, bool item = false) {
        return std::string("Превышена допустимая длина значения типа xs:") + type + (item ? " в списке" : "") +
               ": 4096 символов";
    };
    std::string items;
    while (items.size() < 4 * most) items += "12 ";
    const struct {
        const char* name;
        std::string body;
        std::string refusal;
    } cases[] = {
        {"the longest number", typed("decimal", digits), ""},
        {"a number one digit longer", typed("decimal", over), refused("decimal")},
        {"an integer", typed("integer", over), refused("integer")},
        {"a double", typed("double", over), refused("double")},
        {"a date", typed("date", over), refused("date")},
        {"a duration", typed("duration", over), refused("duration")},
        {"a URI", typed("anyURI", std::string(most + 1, 'a')), refused("anyURI")},
        {"a qualified name", typed("QName", std::string(most + 1, 'a')), refused("QName")},
        {"an ID", typed("ID", std::string(most + 1, 'a')), refused("ID")},
        {"the longest number between blanks of every kind, which are not counted",
         typed("decimal", blanks + blanks + digits + blanks), ""},
        {"a number one digit longer between blanks", typed("decimal", blanks + over + blanks), refused("decimal")},
        {"the longest number around a child",
         "<o><a xsi:type=\"xs:decimal\">" + digits.substr(most / 2) + "<b/>" + digits.substr(most / 2) + "</a></o>",
         ""},
        {"a number's text one digit longer around a child",
         "<o><a xsi:type=\"xs:decimal\">" + digits.substr(most / 2) + "<b/>" + digits.substr(most / 2 - 1) + "</a></o>",
         refused("decimal")},
        {"the longest URI of characters outside the BMP", typed("anyURI", "http://x/" + wide(most - 9)), ""},
        {"a URI of more units than the bound, of fewer characters", typed("anyURI", "http://x/" + wide(2044)), ""},
        {"a URI of characters outside the BMP one longer", typed("anyURI", "http://x/" + wide(most - 8)),
         refused("anyURI")},
        {"a list of the schema's own of many short items", "<ints>" + items + "</ints>", ""},
        {"the longest item of the schema's own list", "<ints>1 " + digits + " 2</ints>", ""},
        {"an item of the schema's own list one digit longer", "<ints>1 " + over + " 2</ints>",
         refused("integer", true)},
        {"the longest items between blanks of every kind",
         "<ints>" + blanks + digits + blanks + digits + blanks + "</ints>", ""},
        {"an item one digit longer between blanks of every kind",
         "<ints>" + blanks + digits + blanks + over + blanks + "</ints>", refused("integer", true)},
        {"the longest item of characters outside the BMP", "<uris>a " + wide(most) + " b</uris>", ""},
        {"an item of characters outside the BMP one longer", "<uris>a " + wide(most + 1) + " b</uris>",
         refused("anyURI", true)},
        {"an item of a list xsi:type names", typed("IDREFS", "a " + std::string(most + 1, 'b')),
         refused("IDREF", true)},
        {"a long string", typed("string", std::string(100 * most, 'a')), ""},
        {"a long name", typed("Name", std::string(100 * most, 'a')), ""},
        {"a long unqualified name", typed("NCName", std::string(100 * most, 'a')), ""},
        {"a long entity name", typed("ENTITY", std::string(100 * most, 'a')), ""},
        {"a long boolean", typed("boolean", std::string(100 * most, 't')), ""},
        {"a long hexadecimal value", typed("hexBinary", std::string(10'000, 'a')), ""},
        {"a long base64 value", "<b64>" + std::string(100 * most, 'A') + "</b64>", ""},
        {"an untyped text after a typed one", "<o><a xsi:type=\"xs:decimal\">1</a><b>" + over + "</b></o>", ""},
    };
    for (const bool fedReading : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(fedReading ? "feeding a reading: " : "") + c.name);
            EXPECT_EQ(refusalOf(c.body, fedReading), c.refusal);
        }
    }
}

}  // namespace
