/*
 * Exercises the list of element positions and the index over it with small hand-made records. The
 * list links an appended record to an earlier one by parent number and builds its path from that
 * chain, while the index finds entries by parent, name and position or by name alone. Expected
 * results are entry indexes counted from 0 in append order, not the numbers held in idInDocument.
 * A report id that becomes known late is given to both the list and the index.
 */
#include "report/ElementPositions.h"

#include "report/ElementPositionIndex.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using mirt::report::ElementPositions;
using mirt::values::InternedString;
using Record = ElementPositions::Record;

Record rec(std::optional<std::int64_t> id, std::optional<std::int64_t> parent, const char* name, std::int32_t position,
           bool positioned = false, std::int64_t aggregate = 1) {
    Record r;
    r.aggregateId = aggregate;
    r.documentType = 11;
    r.idInDocument = id;
    r.parentId = parent;
    r.aggregateAttributeName = InternedString(name);
    r.aggregatePosition = position;
    r.xmlLine = id ? *id * 10 : -1;
    r.xmlName = InternedString(name);
    r.pathStep = InternedString(std::string("/") + name);
    r.positionedStep = positioned;
    return r;
}

struct Expected {
    std::optional<std::int64_t> parentId;
    // kNone when nothing is linked. With the numbers 10, 20 and 30 the third entry has parentId 20
    // but parent 1, the index of the entry numbered 20.
    std::uint32_t parent;  // entry
    std::optional<std::string> path;
};

// Parents are found among the earlier entries of the same report by number; a parent number
// that names none stays the entry's parent id and links nothing.
TEST(ElementPositions, ParentsAndPaths) {
    constexpr auto none = ElementPositions::kNone;
    struct Case {
        const char* name;
        std::vector<Record> records;
        std::vector<Expected> expected;
    } cases[] = {
        {"the walk's numbering",
         {rec(1, std::nullopt, "R", 1), rec(2, 1, "L", 1), rec(3, 2, "I", 1, true), rec(4, 3, "V", 1),
          rec(5, 2, "I", 2, true)},
         {{std::nullopt, none, "/R"}, {1, 0, "/R/L"}, {2, 1, "/R/L/I[1]"}, {3, 2, "/R/L/I[1]/V"}, {2, 1, "/R/L/I[2]"}}},
        {"numbers with gaps",
         {rec(10, std::nullopt, "R", 1), rec(20, 10, "L", 1), rec(30, 20, "I", 3, true)},
         {{std::nullopt, none, "/R"}, {10, 0, "/R/L"}, {20, 1, "/R/L/I[3]"}}},
        {"a parent number that names no entry",
         {rec(1, std::nullopt, "R", 1), rec(2, 99, "L", 1)},
         {{std::nullopt, none, "/R"}, {99, none, "/L"}}},
        {"a parent that comes later is not linked",
         {rec(1, 2, "L", 1), rec(2, std::nullopt, "R", 1)},
         {{2, none, "/L"}, {std::nullopt, none, "/R"}}},
        {"another report's entry with the number",
         {rec(1, std::nullopt, "R", 1, false, 7), rec(2, 1, "L", 1)},
         {{std::nullopt, none, "/R"}, {1, none, "/L"}}},
        {"a number given twice: the latest",
         {rec(5, std::nullopt, "A", 1), rec(5, std::nullopt, "B", 1), rec(6, 5, "C", 1)},
         {{std::nullopt, none, "/A"}, {std::nullopt, none, "/B"}, {5, 1, "/B/C"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ElementPositions positions;
        for (const Record& r : c.records) positions.append(r);
        // A wrong size ends the test here, because the loop reads expected and records with the
        // same i.
        ASSERT_EQ(positions.size(), c.expected.size());
        for (std::uint32_t i = 0; i < positions.size(); ++i) {
            SCOPED_TRACE("entry " + std::to_string(i));
            EXPECT_EQ(positions.parentId(i), c.expected[i].parentId);
            EXPECT_EQ(positions.parent(i), c.expected[i].parent);
            EXPECT_EQ(positions.path(i), c.expected[i].path);
            EXPECT_EQ(positions.idInDocument(i), c.records[i].idInDocument);
            EXPECT_EQ(positions.line(i), c.records[i].xmlLine);
            EXPECT_EQ(positions.position(i), c.records[i].aggregatePosition);
        }
        // a list appended to another links and names its entries as if appended one by one
        ElementPositions copy;
        copy.append(positions);
        ASSERT_EQ(copy.size(), positions.size());
        for (std::uint32_t i = 0; i < copy.size(); ++i) {
            SCOPED_TRACE("copied entry " + std::to_string(i));
            EXPECT_EQ(copy.parentId(i), positions.parentId(i));
            EXPECT_EQ(copy.parent(i), positions.parent(i));
            // The text form holds the path as well, so equal texts show that the copied entry kept
            // its steps and chain, not just its own numbers.
            std::string copied, own;
            copy.appendRecordTo(i, copied);
            positions.appendRecordTo(i, own);
            EXPECT_EQ(copied, own);
        }
    }
}

// The stored form and its text are the record's own, the path built from the parent chain.
TEST(ElementPositions, RecordTextForm) {
    ElementPositions positions;
    positions.append(rec(1, std::nullopt, "R", 1));
    Record stepless = rec(2, 1, "L", 2);
    // An entry without a step prints a null path, and the paths below it pass over it: number 3
    // hangs under this entry and still gets /R/I[4], with nothing between the two steps.
    stepless.pathStep = InternedString();
    stepless.aggregateAttributeName = std::nullopt;
    positions.append(stepless);
    positions.append(rec(3, 2, "I", 4, true));
    // Asks for a positioned step but has no position, which the path shows as V[null] rather than
    // dropping the brackets.
    Record unpositioned = rec(4, 3, "V", 1, true);
    unpositioned.aggregatePosition = std::nullopt;
    positions.append(unpositioned);

    std::string text;
    for (std::uint32_t i = 0; i < positions.size(); ++i) {
        positions.appendRecordTo(i, text);
        text += '\n';
    }
    EXPECT_EQ(
        text,
        "XmlElementMetadataDto(id=null, aggregateId=1, documentType=11, idInDocument=1, aggregateAttributeName=R, "
        "aggregatePosition=1, xmlLine=10, xmlName=R, xPath=/R, parentId=null)\n"
        "XmlElementMetadataDto(id=null, aggregateId=1, documentType=11, idInDocument=2, aggregateAttributeName=null, "
        "aggregatePosition=2, xmlLine=20, xmlName=L, xPath=null, parentId=1)\n"
        "XmlElementMetadataDto(id=null, aggregateId=1, documentType=11, idInDocument=3, aggregateAttributeName=I, "
        "aggregatePosition=4, xmlLine=30, xmlName=I, xPath=/R/I[4], parentId=2)\n"
        "XmlElementMetadataDto(id=null, aggregateId=1, documentType=11, idInDocument=4, aggregateAttributeName=V, "
        "aggregatePosition=null, xmlLine=40, xmlName=V, xPath=/R/I[4]/V[null], parentId=3)\n");
    EXPECT_EQ(positions.record(2).parentId, 2);
    EXPECT_EQ(positions.record(2).xPath(), std::nullopt);  // the stored form carries no path step
}

// Look-ups by parent, name and position in document order, also under parent numbers that name
// no entry and without parent.
TEST(ElementPositionIndex, ChildrenNamed) {
    auto positions = std::make_shared<ElementPositions>();
    // Numbers run one ahead of entry indexes here: number 3 is entry 2. Under parent 1 the name
    // "I" occurs twice at position 1, as entries 2 and 3, so the look-up has to give both, in
    // append order.
    for (const Record& r : {rec(1, std::nullopt, "R", 1), rec(2, 1, "I", 2), rec(3, 1, "I", 1), rec(4, 1, "I", 1),
                            rec(5, 1, "J", 1), rec(6, 42, "I", 1), rec(7, std::nullopt, "I", 1)})
        positions->append(r);
    const mirt::report::ElementPositionIndex index(*positions, positions);
    auto named = [&](std::optional<std::int64_t> parent, const char* name, std::int32_t position) {
        std::vector<std::uint32_t> out;
        index.childrenNamed(1, 11, parent, name, position, [&](std::uint32_t e) {
            out.push_back(e);
            // False asks for the next match; true ends the look-up, as the last check of this test
            // shows.
            return false;
        });
        return out;
    };
    using V = std::vector<std::uint32_t>;
    EXPECT_EQ(named(1, "I", 1), (V{2, 3}));
    EXPECT_EQ(named(1, "I", 2), V{1});
    EXPECT_EQ(named(1, "I", 3), V{});
    EXPECT_EQ(named(1, "K", 1), V{});
    EXPECT_EQ(named(42, "I", 1), V{5});
    EXPECT_EQ(named(std::nullopt, "I", 1), V{6});
    EXPECT_EQ(named(std::nullopt, "R", 1), V{0});
    std::vector<std::uint32_t> first;
    index.childrenNamed(1, 11, 1, "I", 1, [&](std::uint32_t e) {
        first.push_back(e);
        return true;  // stops
    });
    EXPECT_EQ(first, V{2});
}

// A walk records its positions before the report's id is known; once given, the entries, the
// look-ups and later appends of the same kind carry it, and none answer without it.
TEST(ElementPositionIndex, ReportIdGivenAfterIndexing) {
    auto positions = std::make_shared<ElementPositions>();
    // The records are built with report id 1 and lose it here, so the index is first built over
    // entries without a report.
    for (Record r : {rec(1, std::nullopt, "R", 1), rec(2, 1, "I", 2), rec(3, 1, "I", 1), rec(4, 42, "I", 1)}) {
        r.aggregateId = std::nullopt;
        positions->append(r);
    }
    mirt::report::ElementPositionIndex index(*positions, positions);
    // The index already exists and is not built again, so the id goes to the list and to the index
    // separately.
    positions->setAggregateId(7);
    index.setAggregateId(7);

    EXPECT_EQ(positions->record(1).aggregateId, 7);
    auto named = [&](std::optional<std::int64_t> aggregate, std::optional<std::int64_t> parent, std::int32_t position) {
        std::vector<std::uint32_t> out;
        // A missing id is looked up as ABSENT. The empty results below show that the entries moved
        // to report 7 and are not found under both keys.
        index.childrenNamed(aggregate.value_or(mirt::report::ElementPositionIndex::ABSENT), 11, parent, "I", position,
                            [&](std::uint32_t e) {
                                out.push_back(e);
                                return false;
                            });
        return out;
    };
    using V = std::vector<std::uint32_t>;
    EXPECT_EQ(named(7, 1, 1), V{2});
    EXPECT_EQ(named(7, 42, 1), V{3});
    EXPECT_EQ(named(std::nullopt, 1, 1), V{});
    EXPECT_EQ(named(std::nullopt, 42, 1), V{});
    // A name group does not look at the parent: the three entries are numbers 2, 3 and 4, the last
    // of them under parent number 42.
    const auto group = index.nameGroup(7, 11, "I");
    EXPECT_EQ(group.end - group.begin, 3u);
    const auto before = index.nameGroup(std::nullopt, 11, "I");
    EXPECT_EQ(before.end - before.begin, 0u);

    // This record names report 7 itself. It has to join the kind of the entries that got the id
    // later, and its parent number 1 has to lead to entry 0, as if all had carried the id from the
    // start.
    positions->append(rec(5, 1, "I", 3, false, 7));
    EXPECT_EQ(positions->kindOf(4), positions->kindOf(1));
    EXPECT_EQ(positions->parent(4), 0u);
}

}  // namespace
