// The values of an identity constraint (unique, key, keyref) over every kind of simple type whose
// values are other than their texts: two values are one where the type's compare finds them equal,
// whatever the key of the process's hash, and a value that fails its type is compared with none,
// ending nothing: every type error is said, as without the constraint. A value that fails another
// check of its node (an ID given twice, a fixed value, an undeclared attribute beside it) is
// compared as any other.

#include "app/ResourceAccessXmlValidationService.h"
#include "support/ProcessRun.h"
#include "support/SchemaFindings.h"
#include "xml/SchemaSetGrammar.h"
#include "xml/XercesTestRuntime.h"

#include <gtest/gtest.h>
#include <xercesc/framework/XMLGrammarPool.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/validators/datatype/DatatypeValidator.hpp>
#include <xercesc/validators/datatype/DatatypeValidatorFactory.hpp>
#include <xercesc/validators/schema/SchemaGrammar.hpp>
#include <xercesc/validators/schema/identity/FieldValueMap.hpp>
#include <xercesc/validators/schema/identity/IC_Field.hpp>
#include <xercesc/validators/schema/identity/ValueStore.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using mirt::app::ResourceAccessXmlValidationService;

// A type and values of it: each group's values are equal by value, written apart; values of two
// groups are apart, as are the values `apart`, which only the hash is given; the invalid ones fail
// the type. A union of two members whose compare is not that of texts finds values equal that a
// third joins (1 and 1.0 by decimal, 1 and true by boolean, not 1.0 and true): its values are one
// group, whose pairs may or may not be equal; such a union hashes all its values alike (`oneHash`).
// In the documents, the row's attribute is declared on the entry, or, where `wildcard` names how,
// globally, taken through the entry's wildcard (a value compared as its text there: its groups are
// of one text each); `fixed` is the attribute's fixed value, `other` an undeclared attribute of the
// value's element and of its entry, `outer` an attribute of the element holding the entries (which
// declares the entries' attributes), checked before theirs with no element ended between.
struct TypeRow {
    const char* name;  // of its element in the documents
    const char* type;
    std::vector<std::vector<std::string>> groups;
    std::vector<std::string> invalid;
    std::vector<std::string> apart = {};
    bool chained = false;
    bool oneHash = false;
    const char* wildcard = nullptr;  // processContents: strict, lax
    const char* fixed = nullptr;
    const char* other = nullptr;
    const char* outer = nullptr;
};

const std::vector<TypeRow>& rows() {
    static const std::vector<TypeRow> table = {
        {"decimal",
         "xs:decimal",
         {{"1", "1.0", "+01.00", "1."},
          {"0", "-0", "+0.0", ".0", "00"},
          {"0.5", ".50"},
          {"-1.25", "-01.250"},
          {"12345678901234567890.1", "12345678901234567890.10"},
          {"2"}},
         {"1O", "abc", "1 5"}},
        {"integer", "xs:integer", {{"1", "+1", "01"}, {"0", "-0", "+00"}, {"-7", "-07"}}, {"x5", "9a", "1.0"}},
        {"int", "xs:int", {{"5", "05", "+5"}, {"-2147483648", "-02147483648"}, {"6"}}, {"99999999999", "1O"}},
        {"unsignedByte", "xs:unsignedByte", {{"7", "007", "+7"}, {"255"}}, {"256", "-1"}},
        {"smallInt", "i:smallInt", {{"5", "05"}, {"10", "+10"}}, {"11", "x"}},
        {"float",
         "xs:float",
         {{"1", "1.0", "0.01E2", "100E-2", "1e0"},
          {"1.17549435E-38", "0.117549435E-37", "11.7549435E-39"},
          {"0", "-0", "0.0", "-0E5"},
          {"INF"},
          {"-INF"},
          {"NaN"},
          {"1.5"}},
         {"1e", "one"}},
        {"double",
         "xs:double",
         {{"1", "0.01E2", "100E-2", "1.0"}, {"4.9E-324", "-0", "0", "0.0E0"}, {"INF"}, {"-INF"}, {"NaN"}, {"2.5"}},
         {"x", "1,5"}},
        {"boolean", "xs:boolean", {{"true", "1"}, {"false", "0"}}, {"yes", "TRUE"}},
        {"dateTime",
         "xs:dateTime",
         {{"2020-01-01T00:00:00Z", "2020-01-01T03:00:00+03:00", "2019-12-31T21:00:00-03:00", "2020-01-01T00:00:00.000Z",
           "2020-01-01T14:00:00"},
          {"2020-01-01T00:00:00", "2020-01-01T00:00:00.0", "2019-12-31T10:00:00Z"},
          {"2020-01-01T00:00:00.5Z", "2020-01-01T00:00:00.50Z"},
          {"2020-01-02T00:00:00Z"}},
         {"2020-13-01T00:00:00", "2020-01-01"},
         {"2020-01-01T00:00:00.1Z", "2020-01-01T00:00:00.2Z", "2020-01-01T00:00:00.25Z", "2020-01-01T00:00:00.3Z",
          "2020-01-01T00:00:00.999Z"}},
        {"date",
         "xs:date",
         {{"2020-01-01Z", "2020-01-01+00:00", "2020-01-01-00:00"},
          {"2020-01-01", "2020-01-01+14:00"},
          {"2020-01-02", "2020-01-02+14:00"},
          {"2020-01-02Z"}},
         {"2020-02-30", "2020-1-1"}},
        {"time",
         "xs:time",
         {{"12:00:00Z", "12:00:00+00:00", "15:00:00+03:00", "12:00:00.000Z"},
          {"12:00:00", "12:00:00.0", "08:00:00+10:00"},
          {"12:00:00.5Z", "12:00:00.50Z"},
          {"13:00:00Z"}},
         {"25:00:00", "12:00"},
         {"12:00:00.1Z", "12:00:00.2Z", "12:00:00.25Z", "12:00:00.3Z", "12:00:00.999Z"}},
        {"gYear",
         "xs:gYear",
         {{"2020Z", "2020+00:00", "2020-00:00"}, {"2020", "2020+14:00"}, {"2021Z"}},
         {"20x0", "0000"}},
        {"gYearMonth",
         "xs:gYearMonth",
         {{"2020-01Z", "2020-01+00:00"}, {"2020-01", "2020-01+14:00"}, {"2020-02Z"}},
         {"2020-13"}},
        {"gMonth", "xs:gMonth", {{"--05Z", "--05+00:00"}, {"--05", "--05+14:00"}, {"--06Z"}}, {"--13"}},
        {"gMonthDay",
         "xs:gMonthDay",
         {{"--05-01Z", "--05-01+00:00"}, {"--05-01", "--05-01+14:00"}, {"--05-02Z"}},
         {"--02-30"}},
        {"gDay", "xs:gDay", {{"---01Z", "---01+00:00"}, {"---01", "---01+14:00"}, {"---02Z"}}, {"---32"}},
        // (the compare of durations passes over fractions of a second)
        {"duration",
         "xs:duration",
         {{"P1D", "PT24H", "PT1440M", "PT86400S", "P0Y0M1DT0H0M0S", "P1DT0.5S", "PT86400.5S"},
          {"P1Y", "P12M"},
          {"P0D", "PT0S"},
          {"P1M"},
          {"P30D", "PT720H"}},
         {"P", "1D", "P1DT"}},
        {"hexBinary", "xs:hexBinary", {{"0a"}, {"0A"}, {"0b"}}, {"0g", "a"}},
        {"base64Binary", "xs:base64Binary", {{"QUJD"}, {"QUJE"}}, {"Q===", "QUJ"}},
        {"anyURI", "xs:anyURI", {{"http://a/b"}, {"http://a/%62"}}, {}},
        {"token", "xs:token", {{"a b"}, {"b"}}, {}},
        {"ints", "i:ints", {{"1 2 3", "01 2 3", "+1 02 3"}, {"1", "01"}, {"3 2 1"}}, {"1 x", "1.5"}},
        {"fewInts", "i:fewInts", {{"1 2", "01 +2"}, {"2"}}, {"1 2 3 4"}},
        {"dates",
         "i:dates",
         {{"2020-01-01Z 2020-01-02Z", "2020-01-01+00:00 2020-01-02-00:00"}, {"2020-01-01 2020-01-02"}},
         {"2020-01-01Z x"}},
        {"tokens", "i:tokens", {{"a b"}, {"a"}, {"b a"}}, {}},
        {"decimalOrToken", "i:decimalOrToken", {{"1", "1.0", "01"}, {"abc"}, {"1 0"}}, {}, {"2", "3", "4.5", "-6"}},
        {"tokenOrDecimal", "i:tokenOrDecimal", {{"1", "1.0", "01"}, {"abc"}}, {}, {"2", "3", "4.5"}},
        {"nested", "i:nested", {{"1", "1.0"}, {"abc"}, {"x1"}}, {}, {"2", "3", "4.5", "-6"}},
        {"smallOrToken", "i:smallOrToken", {{"5", "05"}, {"11"}, {"011"}}, {}, {"1", "2", "3", "-4"}},
        {"intsOrToken", "i:intsOrToken", {{"1 2", "01 2"}, {"x y"}}, {}, {"1", "3", "2 1", "4 5 6"}},
        {"shortUnion", "i:shortUnion", {{"1", "1.0", "01"}, {"abc"}}, {"abcdefg"}, {"2", "3", "4.5"}},
        {"unionItems",
         "i:unionItems",
         {{"1 abc", "1.0 abc", "01 abc"}, {"abc 1"}, {"1"}},
         {},
         {"2", "3", "2 abc", "3 abc"}},
        {"decimalOrBoolean", "i:decimalOrBoolean", {{"1", "1.0", "true", "0", "false", "2"}}, {}, {}, true, true},
        {"dateOrTime",
         "i:dateOrTime",
         {{"2020-01-01Z", "2020-01-01+00:00"}, {"12:00:00Z", "12:00:00+00:00"}},
         {},
         {},
         false,
         true},
        // values of their type that fail another check of their node
        {"id", "xs:ID", {{"a"}, {"b"}, {"c"}}, {"1a", "a b"}},
        {.name = "fixed",
         .type = "xs:decimal",
         .groups = {{"1", "1.0"}, {"2", "02"}, {"3"}},
         .invalid = {"1O"},
         .fixed = "1"},
        {.name = "undeclared",
         .type = "xs:decimal",
         .groups = {{"1", "1.0"}, {"2"}, {"3"}},
         .invalid = {"1O"},
         .other = "x=\"1\""},
        // values checked after an attribute that failed its type
        {.name = "afterInvalid",
         .type = "xs:decimal",
         .groups = {{"1", "1.0"}, {"2"}},
         .invalid = {"1O"},
         .outer = "decimal=\"x\""},
        // attributes taken through a wildcard, and names (a constraint takes a QName as {namespace}name)
        {.name = "strict",
         .type = "xs:decimal",
         .groups = {{"1"}, {"2"}, {"3"}},
         .invalid = {"1O", "x"},
         .wildcard = "strict"},
        {.name = "lax",
         .type = "i:smallInt",
         .groups = {{"1"}, {"2"}, {"3"}},
         .invalid = {"11", "x"},
         .wildcard = "lax"},
        {"qname", "xs:QName", {{"i:a"}, {"i:b"}, {"a"}}, {"1a", "k:a", "i:1a"}},
    };
    return table;
}

const std::string kName = "schema/xsd/t/identity/Values.xsd";

// The schema of the rows' types, and of documents whose three constraints take a row's values: the
// elements of `unique` as children and as attributes, those of `key`, and references to them from
// `keyref`. The entries are `e`, whose wildcard is lax, and `s`, whose wildcard is strict; the
// elements holding them declare the attributes of `e`. Without its constraints where `constraints`
// is false.
std::string schemaOf(bool constraints) {
    std::string elements, attributes, global;
    for (const TypeRow& row : rows()) {
        const std::string declaration = "<xs:attribute name=\"" + std::string(row.name) + "\" type=\"" + row.type +
                                        "\"" + (row.fixed ? " fixed=\"" + std::string(row.fixed) + "\"" : "") + "/>";
        elements += "<xs:element name=\"" + std::string(row.name) + "\" type=\"" + row.type + "\"/>";
        (row.wildcard ? global : attributes) += declaration;
    }
    const auto entry = [&](const char* name, const std::string& declared, const char* wildcard) {
        return "<xs:element name=\"" + std::string(name) +
               "\" minOccurs=\"0\" maxOccurs=\"unbounded\"><xs:complexType><xs:choice>" + elements + "</xs:choice>" +
               declared + "<xs:anyAttribute namespace=\"##targetNamespace\" processContents=\"" + wildcard +
               "\"/></xs:complexType></xs:element>";
    };
    const std::string entries =
        "<xs:complexType><xs:sequence>" + entry("e", attributes, "lax") + entry("s", "", "strict") +
        "<xs:element name=\"ref\" minOccurs=\"0\" maxOccurs=\"unbounded\">"
        "<xs:complexType><xs:choice>" +
        elements + "</xs:choice></xs:complexType></xs:element></xs:sequence>" + attributes + "</xs:complexType>";
    const auto constraint = [&](const std::string& text) { return constraints ? text : std::string(); };
    return R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:i" xmlns:i="urn:i" elementFormDefault="qualified">
  <xs:simpleType name="smallInt"><xs:restriction base="xs:int"><xs:maxInclusive value="10"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="ints"><xs:list itemType="xs:integer"/></xs:simpleType>
  <xs:simpleType name="fewInts"><xs:restriction base="i:ints"><xs:maxLength value="3"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="dates"><xs:list itemType="xs:date"/></xs:simpleType>
  <xs:simpleType name="tokens"><xs:list itemType="xs:token"/></xs:simpleType>
  <xs:simpleType name="decimalOrToken"><xs:union memberTypes="xs:decimal xs:token"/></xs:simpleType>
  <xs:simpleType name="tokenOrDecimal"><xs:union memberTypes="xs:token xs:decimal"/></xs:simpleType>
  <xs:simpleType name="nested"><xs:union memberTypes="i:decimalOrToken xs:NCName"/></xs:simpleType>
  <xs:simpleType name="smallOrToken"><xs:union memberTypes="i:smallInt xs:token"/></xs:simpleType>
  <xs:simpleType name="intsOrToken"><xs:union memberTypes="i:ints xs:token"/></xs:simpleType>
  <xs:simpleType name="shortUnion"><xs:restriction base="i:decimalOrToken"><xs:pattern value="[0-9a-z.]{1,3}"/></xs:restriction></xs:simpleType>
  <xs:simpleType name="unionItems"><xs:list itemType="i:decimalOrToken"/></xs:simpleType>
  <xs:simpleType name="decimalOrBoolean"><xs:union memberTypes="xs:decimal xs:boolean"/></xs:simpleType>
  <xs:simpleType name="dateOrTime"><xs:union memberTypes="xs:date xs:time"/></xs:simpleType>
  )" + global +
           R"(
  <xs:element name="r"><xs:complexType><xs:sequence>
    <xs:element name="unique">)" +
           entries + constraint(R"(
      <xs:unique name="u"><xs:selector xpath="i:e|i:s"/><xs:field xpath="*"/></xs:unique>
      <xs:unique name="ua"><xs:selector xpath="i:e|i:s"/><xs:field xpath="@*"/></xs:unique>)") +
           R"(</xs:element>
    <xs:element name="key">)" +
           entries + constraint(R"(
      <xs:key name="k"><xs:selector xpath="i:e"/><xs:field xpath="*"/></xs:key>)") +
           R"(</xs:element>
    <xs:element name="keyref">)" +
           entries + constraint(R"(
      <xs:key name="kk"><xs:selector xpath="i:e"/><xs:field xpath="*"/></xs:key>
      <xs:keyref name="kr" refer="i:kk"><xs:selector xpath="i:ref"/><xs:field xpath="*"/></xs:keyref>)") +
           R"(</xs:element>
  </xs:sequence></xs:complexType></xs:element>
</xs:schema>)";
}

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
    return out;
}

// The document of two values of a row: in `unique` as elements and attributes, in `key`, and in
// `keyref` the first as the key and the second as the reference.
std::string documentOf(const TypeRow& row, const std::string& a, const std::string& b) {
    const std::string n = row.name, other = row.other ? " " + std::string(row.other) : "";
    const std::string outer = row.outer ? " " + std::string(row.outer) : "";
    const auto value = [&](const std::string& v) { return "<" + n + other + ">" + escaped(v) + "</" + n + ">"; };
    const auto entry = [&](const std::string& v, bool attribute) {
        const std::string e = attribute && row.wildcard && std::string_view(row.wildcard) == "strict" ? "s" : "e";
        const std::string name = row.wildcard ? "i:" + n : n;
        return "<" + e + (attribute ? " " + name + "=\"" + escaped(v) + "\"" : std::string()) + other + ">" + value(v) +
               "</" + e + ">";
    };
    return "<r xmlns=\"urn:i\" xmlns:i=\"urn:i\"><unique" + outer + ">" + entry(a, true) + entry(b, true) +
           "</unique><key" + outer + ">" + entry(a, false) + entry(b, false) + "</key><keyref" + outer + ">" +
           entry(a, false) + "<ref>" + value(b) + "</ref></keyref></r>";
}

std::size_t countOf(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

struct Pair {
    const TypeRow* row;
    std::string a, b;
    bool valid;  // both values are of the type
    bool equal;  // of one group
};

// Every pair of a row's values (each with itself too), and each invalid value beside each valid one
// and itself.
std::vector<Pair> pairs() {
    std::vector<Pair> out;
    for (const TypeRow& row : rows()) {
        std::vector<std::pair<std::string, std::size_t>> values;
        for (std::size_t g = 0; g < row.groups.size(); ++g)
            for (const std::string& v : row.groups[g]) values.emplace_back(v, g);
        for (std::size_t i = 0; i < values.size(); ++i)
            for (std::size_t j = i; j < values.size(); ++j)
                out.push_back({&row, values[i].first, values[j].first, true, values[i].second == values[j].second});
        for (const std::string& bad : row.invalid) {
            for (const auto& [v, g] : values) {
                out.push_back({&row, bad, v, false, false});
                out.push_back({&row, v, bad, false, false});
            }
            out.push_back({&row, bad, bad, false, false});
        }
    }
    return out;
}

class IdentityConstraintValues : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        xml_test::ensureXerces();
        schema_ = new std::string(schemaOf(true));
        free_ = new std::string(schemaOf(false));
        service_ = serviceOf(*schema_);
        freeService_ = serviceOf(*free_);
    }
    static void TearDownTestSuite() {
        delete service_;
        delete freeService_;
        delete schema_;
        delete free_;
    }
    static ResourceAccessXmlValidationService* serviceOf(const std::string& schema) {
        const std::vector<std::string_view> list = {kName};
        return new ResourceAccessXmlValidationService(ResourceAccessXmlValidationService::createSchema(
            list,
            [&](std::string_view n) { return n == kName ? std::optional<std::string_view>(schema) : std::nullopt; }));
    }

    static std::string* schema_;
    static std::string* free_;
    static ResourceAccessXmlValidationService* service_;
    static ResourceAccessXmlValidationService* freeService_;
};

std::string* IdentityConstraintValues::schema_ = nullptr;
std::string* IdentityConstraintValues::free_ = nullptr;
ResourceAccessXmlValidationService* IdentityConstraintValues::service_ = nullptr;
ResourceAccessXmlValidationService* IdentityConstraintValues::freeService_ = nullptr;

// The constraint's table compares two values as their type does (equal where of one group) and
// hashes those it finds equal alike, whatever the key (their whole hashes are one); a value that
// fails its type is compared with any other without an exception. Values apart spread: of a row's
// (a value of each group and those apart), more than half have whole hashes no other has, but for
// a union that hashes all alike.
TEST_F(IdentityConstraintValues, ValuesEqualByTheirTypeHashAlike) {
    using namespace xercesc;
    const std::vector<std::string_view> list = {kName};
    const auto pool = mirt::xml::compileSchemaSet(list, [&](std::string_view n) {
        return n == kName ? std::optional<std::string_view>(*schema_) : std::nullopt;
    });
    SchemaGrammar* grammar = nullptr;
    RefHashTableOfEnumerator<Grammar> grammars = pool->getGrammarEnumerator();
    while (grammars.hasMoreElements()) {
        Grammar& g = grammars.nextElement();
        if (std::u16string_view(g.getTargetNamespace()) == u"urn:i") grammar = static_cast<SchemaGrammar*>(&g);
    }
    ASSERT_NE(grammar, nullptr);
    const ICValueHasher hasher(XMLPlatformUtils::fgMemoryManager);
    IC_Field field(nullptr, nullptr);
    constexpr XMLSize_t kWhole = std::numeric_limits<XMLSize_t>::max();
    const auto typeOf = [&](const TypeRow& row) {
        const std::string type = row.type;
        const std::u16string name = type.starts_with("xs:") ? std::u16string(type.begin() + 3, type.end())
                                                            : u"urn:i," + std::u16string(type.begin() + 2, type.end());
        return grammar->getDatatypeRegistry()->getDatatypeValidator(name.c_str());
    };
    // a tuple of one value of the row's type
    const auto tupleOf = [&](const TypeRow& row, const std::string& value) {
        const std::u16string text(value.begin(), value.end());
        auto tuple = std::make_unique<FieldValueMap>();
        tuple->put(&field, typeOf(row), text.c_str());
        return tuple;
    };
    for (const Pair& pair : pairs()) {
        ASSERT_NE(typeOf(*pair.row), nullptr) << pair.row->type;
        const auto left = tupleOf(*pair.row, pair.a), right = tupleOf(*pair.row, pair.b);
        SCOPED_TRACE(std::string(pair.row->type) + " '" + pair.a + "', '" + pair.b + "'");
        bool equal = false;
        ASSERT_NO_THROW(equal = hasher.equals(left.get(), right.get()));
        if (!pair.valid) continue;
        if (!pair.row->chained) {
            EXPECT_EQ(equal, pair.equal);
        }
        if (equal) {
            EXPECT_EQ(hasher.getHashVal(left.get(), kWhole), hasher.getHashVal(right.get(), kWhole));
        }
    }
    for (const TypeRow& row : rows()) {
        if (row.oneHash) continue;
        SCOPED_TRACE(row.type);
        std::vector<std::string> values = row.apart;
        for (const auto& group : row.groups) values.push_back(group.front());
        std::map<XMLSize_t, std::size_t> hashes;
        for (const std::string& value : values) {
            const auto tuple = tupleOf(row, value);
            for (const std::string& other : values)
                if (other != value) {
                    EXPECT_FALSE(hasher.equals(tuple.get(), tupleOf(row, other).get())) << value << ", " << other;
                }
            ++hashes[hasher.getHashVal(tuple.get(), kWhole)];
        }
        const auto alone = std::count_if(hashes.begin(), hashes.end(), [](const auto& h) { return h.second == 1; });
        EXPECT_GT(2 * std::size_t(alone), values.size()) << alone << " of " << values.size() << " hash alone";
    }
}

#ifdef MIRT_SCHEMA_PROBE
// Under unique, key and keyref, two values of one group are a duplicate (and a reference found),
// two of two groups are not, and a pair with a value that fails its type gets only what the check
// without the constraints finds; beside that, every pair gets what that check finds (an ID given
// twice, a value other than the fixed one, an undeclared attribute): the same under every key of
// the process's hash, each checked in a process of its own.
TEST_F(IdentityConstraintValues, DocumentsFindTheSameUnderEveryKey) {
    mirt::testing::TempDir dir("identity");
    const std::vector<Pair> all = pairs();
    std::string documents;
    for (const Pair& pair : all) documents += documentOf(*pair.row, pair.a, pair.b) + "\n";
    mirt::testing::writeFile(dir / "schema.xsd", *schema_);
    mirt::testing::writeFile(dir / "documents.txt", documents);
    const char* keys[] = {"00000000000000000000000000000001", "0123456789abcdef0123456789abcdef",
                          "fedcba9876543210f0e1d2c3b4a59687", "5555aaaa5555aaaa5555aaaa5555aaaa",
                          "8000000000000000000000000000000f", "1f2e3d4c5b6a79880123456789abcdef"};
    std::vector<std::vector<std::string>> runs;
    for (const char* key : keys) {
        const std::string command = "MIRT_HASH_KEY=" + std::string(key) + " " +
                                    mirt::testing::shellQuote(MIRT_SCHEMA_PROBE) + " " +
                                    mirt::testing::shellQuote((dir / "schema.xsd").string()) + " " +
                                    mirt::testing::shellQuote((dir / "documents.txt").string()) + " >" +
                                    mirt::testing::shellQuote((dir / "found.txt").string());
        ASSERT_EQ(std::system(command.c_str()), 0) << key;
        std::vector<std::string> lines;
        std::istringstream found(mirt::testing::slurp(dir / "found.txt"));
        for (std::string line; std::getline(found, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), all.size()) << key;
        runs.push_back(std::move(lines));
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Pair& pair = all[i];
        const std::string& found = runs[0][i];
        SCOPED_TRACE(std::string(pair.row->type) + " '" + pair.a + "', '" + pair.b + "': " + found);
        for (std::size_t k = 1; k < runs.size(); ++k) EXPECT_EQ(runs[k][i], found) << "key " << keys[k];
        EXPECT_EQ(found.find("unread"), std::string::npos);
        const std::string notFound = "identity constraint key for element 'keyref' not found";
        const std::string duplicate = "declares duplicate identity constraint";
        const std::size_t missing = countOf(found, notFound);
        const std::size_t unique = countOf(found, "duplicate identity constraint unique values");
        const std::size_t key = countOf(found, "duplicate identity constraint key values");
        std::string others;
        for (std::size_t from = 0, end; (end = found.find("; ", from)) != std::string::npos; from = end + 2) {
            const std::string entry = found.substr(from, end + 2 - from);
            if (entry.find(notFound) == std::string::npos && entry.find(duplicate) == std::string::npos)
                others += entry;
        }
        EXPECT_EQ(others, mirt::testing::schemaFindingsOf(*freeService_, documentOf(*pair.row, pair.a, pair.b)));
        if (!pair.valid) {
            // a reference of the type's to a key that fails it finds none
            const bool keyFails =
                std::find(pair.row->invalid.begin(), pair.row->invalid.end(), pair.a) != pair.row->invalid.end();
            const bool referenceFails =
                std::find(pair.row->invalid.begin(), pair.row->invalid.end(), pair.b) != pair.row->invalid.end();
            EXPECT_EQ(missing, keyFails && !referenceFails ? 1u : 0u);
            EXPECT_EQ(unique + key, 0u);
            continue;
        }
        if (pair.row->chained) continue;
        EXPECT_EQ(unique, pair.equal ? 2u : 0u);
        EXPECT_EQ(key, pair.equal ? 1u : 0u);
        EXPECT_EQ(missing, pair.equal ? 0u : 1u);
    }
}
#endif

}  // namespace
