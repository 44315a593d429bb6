/*
 * Checks how an XML text becomes numbered element records under a path table, and which elements
 * the built-in table treats as repeated. walk() parses a text, collects the positions handed to
 * its callback and returns them as records with full paths, which expectRecords() compares with
 * hand-written rows. Small tables built here fix the rules for ids, parents, positions and lines;
 * reading_test::pathTable() then puts a whole report through the same walk. Xerces must be
 * initialised before the first parse: walk() sees to it, and the test that calls
 * walkElementMetadata directly does so itself.
 */
#include "report/ElementMetadataWalk.h"

#include "reading/ReadingTestSupport.h"
#include "xml/XmlDocumentUnmarshalException.h"

#include <gtest/gtest.h>

namespace {

using mirt::report::ElementPathTable;
using mirt::report::XmlElementMetadataDto;

// The walk's positions in their stored form, each with its whole path.
std::vector<XmlElementMetadataDto> walk(std::string_view document, const ElementPathTable& table) {
    xml_test::ensureXerces();
    mirt::report::ElementPositions positions;
    mirt::report::walkElementMetadata(document, table,
                                      [&](mirt::report::ElementPosition&& p) { positions.append(p, std::nullopt); });
    std::vector<XmlElementMetadataDto> records;
    for (std::uint32_t i = 0; i < positions.size(); ++i) {
        records.push_back(positions.record(i));
        // The tests compare xPath() with whole paths, so the path kept for index i replaces the
        // step that record(i) came with. An index without a path keeps its step.
        if (auto path = positions.path(i)) records.back().pathStep = mirt::values::InternedString(*path);
    }
    return records;
}

struct Expected {
    std::int64_t id;
    std::optional<std::int64_t> parentId;
    const char* attribute;
    // A repeated element has its own index here. Another element has the index of the nearest
    // repeated element above it, or 1 when there is none.
    std::int32_t position;
    std::int64_t line;
    const char* name;
    const char* xPath;
};

void expectRecords(const std::vector<XmlElementMetadataDto>& actual, const std::vector<Expected>& expected) {
    // ASSERT leaves only this helper, so a caller that loops over several documents still goes on
    // to the next one. The equal size also keeps actual[i] in range below.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i + 1));
        const auto& a = actual[i];
        const auto& e = expected[i];
        EXPECT_EQ(a.documentType, 11);
        EXPECT_EQ(a.idInDocument, e.id);
        EXPECT_EQ(a.parentId, e.parentId);
        // The name is optional and must be there before the next line dereferences it.
        ASSERT_TRUE(a.aggregateAttributeName);
        EXPECT_EQ(a.aggregateAttributeName->view(), e.attribute);
        EXPECT_EQ(a.aggregatePosition, e.position);
        EXPECT_EQ(a.xmlLine, e.line);
        EXPECT_EQ(a.xmlName->view(), e.name);
        EXPECT_EQ(a.xPath(), e.xPath);
        EXPECT_FALSE(a.aggregateId);
    }
}

const ElementPathTable& exampleTable() {
    static const ElementPathTable table({{"/R", "root"},
                                         {"/R/H", "header"},
                                         {"/R/L", "list"},
                                         {"/R/L/I", "item"},
                                         {"/R/L/I/W", "weight"},
                                         {"/R/L/I/V", "value"}},
                                        {"L/I", "V"});
    return table;
}

const std::vector<Expected> kWorkedExample = {
    {1, std::nullopt, "root", 1, 1, "R", "/R"},
    {2, 1, "header", 1, 2, "H", "/R/H"},
    {3, 1, "list", 1, 3, "L", "/R/L"},
    {4, 3, "item", 1, 4, "I", "/R/L/I[1]"},
    {5, 4, "weight", 1, 4, "W", "/R/L/I[1]/W"},
    {6, 4, "value", 1, 4, "V", "/R/L/I[1]/V[1]"},
    {7, 4, "value", 2, 4, "V", "/R/L/I[1]/V[2]"},
    {8, 3, "item", 2, 6, "I", "/R/L/I[2]"},
    {9, 8, "value", 1, 7, "V", "/R/L/I[2]/V[1]"},
};

TEST(ElementMetadataWalk, WorkedExampleInEveryLineEnding) {
    const std::string lf =
        "<R>\n<H>h</H>\n<L>\n<I><W>1</W><V>a</V><V>b</V></I>\n<Z/>\n<I>\n<V>c</V>\n</I>\n</L>\n<I/>\n</R>\n";
    std::string crlf;
    // Only the line ends differ from the LF text, so "\r\n" has to count as one line for the same
    // expected line numbers to hold.
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    struct Case {
        const char* name;
        std::string document;
    } cases[] = {{"LF", lf}, {"CRLF", crlf}, {"prefixed", [&] {
                                                  std::string s = lf;
                                                  // Only the root gets the prefix and the namespace.
                                                  // The expected rows stay the same, so the name and
                                                  // path of the root are "R" and "/R" without the
                                                  // prefix.
                                                  s.replace(0, 3, "<p:R xmlns:p=\"urn:x\">");
                                                  s.replace(s.rfind("</R>"), 4, "</p:R>");
                                                  return s;
                                              }()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRecords(walk(c.document, exampleTable()), kWorkedExample);
    }
}

TEST(ElementMetadataWalk, StartTagOverSeveralLinesTakesTheLineOfItsEnd) {
    const std::string document = "<R>\n<H\n  a=\"1\"\n  b=\"2\">h</H>\n<L\n/>\n</R>";
    expectRecords(walk(document, exampleTable()), {{1, std::nullopt, "root", 1, 1, "R", "/R"},
                                                   {2, 1, "header", 1, 4, "H", "/R/H"},
                                                   {3, 1, "list", 1, 6, "L", "/R/L"}});
}

TEST(ElementMetadataWalk, EdgeCases) {
    EXPECT_TRUE(walk("<Q><H/></Q>", exampleTable()).empty()) << "root outside the table";
    // An empty attribute text still gives a record, only without an attribute name.
    const ElementPathTable noAttribute({{"/R", ""}, {"/R/H", "header"}}, {});
    const auto records = walk("<R><H/></R>", noAttribute);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_FALSE(records[0].aggregateAttributeName);
    // a path element the table leaves unrecorded stays in the path of the records below it
    const ElementPathTable gap({{"/R", "root"}, {"/R/L/I", "item"}}, {"L/I"});
    const auto below = walk("<R><L><I/><I/></L></R>", gap);
    ASSERT_EQ(below.size(), 3u);
    // L has no record, so the parent is the nearest recorded ancestor, R with id 1.
    EXPECT_EQ(below[2].parentId, 1);
    EXPECT_EQ(below[2].xPath(), "/R/L/I[2]");
    // an unrecorded repeated element keeps its position in the paths below it
    const ElementPathTable repeatedGap({{"/R", "root"}, {"/R/L/I", "item"}}, {"R/L", "L/I"});
    const auto belowRepeated = walk("<R><L><I/></L><L><I/><I/></L></R>", repeatedGap);
    ASSERT_EQ(belowRepeated.size(), 4u);
    EXPECT_EQ(belowRepeated[1].xPath(), "/R/L[1]/I[1]");
    EXPECT_EQ(belowRepeated[2].xPath(), "/R/L[2]/I[1]");
    EXPECT_EQ(belowRepeated[3].xPath(), "/R/L[2]/I[2]");
    EXPECT_THROW(walk("<R><H></R>", exampleTable()), mirt::xml::XmlDocumentUnmarshalException);
}

TEST(ElementMetadataWalk, ConsumerFailurePassesUnchanged) {
    xml_test::ensureXerces();
    // The exception of the callback must come out with its own type, not turned into the exception
    // used for malformed XML.
    EXPECT_THROW(mirt::report::walkElementMetadata(
                     "<R/>", exampleTable(), [](mirt::report::ElementPosition&&) { throw std::logic_error("store"); }),
                 std::logic_error);
}

TEST(ElementPathTree, OneNodePerKeyUnderTwoRoots) {
    const auto mapping = reading_test::settings().xml.getXmlAggregateMapping();
    std::size_t kdl = 0, zmt = 0;
    for (const auto& [key, attribute] : mapping) {
        if (key.rfind("/ЭДКДЛ", 0) == 0) ++kdl;
        if (key.rfind("/ЭДЗМТ", 0) == 0) ++zmt;
    }
    EXPECT_EQ(kdl + zmt, 805u);
    // As many nodes as keys: each key has a node of its own, and no node stands for a path without
    // a key.
    EXPECT_EQ(reading_test::pathTable().nodeCount(), 805u);
    EXPECT_EQ(reading_test::pathTable().rootCount(), 2u);
}

TEST(ElementPathTree, RepeatedItemsOfTheBuiltInList) {
    const ElementPathTable& t = reading_test::pathTable();
    // The name alone does not decide: ЗЛ is repeated below СЗВ but not below ЕФС-1, so each case
    // asks with the parent.
    struct Case {
        const char* name;
        const char* parent;
        bool repeated;
    } cases[] = {{"ЗЛ", "СЗВ", true},
                 {"ЗЛ", "РеестрДСВ", true},
                 {"ЗЛ", "ЕФС-1", false},
                 {"ОУТ", "ОснованиеДНП", true},
                 {"ОУТ", "ЛьготныйСтаж", false},
                 {"Основание", "Мероприятие", true},
                 {"Основание", "ТУ", false},
                 {"КолСпецЧасовРаб", "Квалификация", true},
                 {"ДСВ", "СЗВ", true},
                 {"СЗВ", "ЕФС-1", false}};
    for (const Case& c : cases)
        EXPECT_EQ(t.isRepeatedItem(c.name, c.parent), c.repeated) << c.name << " under " << c.parent;
}

TEST(ElementMetadataWalk, ReportIndexesPersonsAndRegistryPersons) {
    const auto records = walk(reading_test::fixture("valid-report.xml"), reading_test::pathTable());
    auto find = [&](const std::string& xPath) -> const XmlElementMetadataDto* {
        for (const auto& r : records)
            if (r.xPath() == xPath) return &r;
        // A null result is caught by the ASSERT_TRUE below, before the pointers are used. They
        // point into records, which must outlive them unchanged.
        return nullptr;
    };
    const auto* person2 = find("/ЭДКДЛ/ЕФС-1/СЗВ/ЗЛ[2]");
    const auto* snils2 = find("/ЭДКДЛ/ЕФС-1/СЗВ/ЗЛ[2]/СНИЛС");
    const auto* registry = find("/ЭДКДЛ/ЕФС-1/СЗВ/ДСВ[1]/РеестрДСВ/ЗЛ[2]");
    ASSERT_TRUE(person2 && snils2 && registry);
    EXPECT_EQ(person2->aggregatePosition, 2);
    EXPECT_EQ(person2->aggregateAttributeName->view(), "ZL");
    // СНИЛС has no index in its own path; the 2 comes from ЗЛ[2] above it.
    EXPECT_EQ(snils2->aggregatePosition, 2);
    EXPECT_EQ(snils2->parentId, person2->idInDocument);
    // The innermost index counts: 2 from ЗЛ[2], not 1 from ДСВ[1].
    EXPECT_EQ(registry->aggregatePosition, 2);
    EXPECT_EQ(registry->xmlLine, 334);
}

}  // namespace
