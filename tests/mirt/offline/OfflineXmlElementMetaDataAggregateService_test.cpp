// Designated initialisers leave the other fields of the records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "mirt/offline/OfflineXmlElementMetaDataAggregateService.h"

#include "common/IllegalStateException.h"

#include <gtest/gtest.h>

namespace {

using common::text::InternedString;
using mirt::offline::OfflineXmlElementMetaDataAggregateService;
using mirt::offline::ReportInMemoryStorage;
using xml::metadata::register_::dto::MetadataPathElementDto;
using xml::metadata::register_::dto::XmlElementMetadataDto;
using Path = std::vector<MetadataPathElementDto>;

XmlElementMetadataDto rec(std::int64_t id, const char* name, std::optional<int> position, std::optional<std::int64_t> parent,
                          std::int64_t aggregate = 1, int documentType = 11) {
    return XmlElementMetadataDto{.aggregateId = aggregate, .documentType = documentType, .idInDocument = id,
                                 .aggregateAttributeName = InternedString(name), .aggregatePosition = position,
                                 .xmlLine = id * 10, .parentId = parent};
}

// Store order: the index in this list.
class MetadataQueries : public ::testing::Test {
protected:
    // Parents are given by id, not by store index: parent 2 is the zl at index 1. The tests rely
    // on this numbering, so a new record belongs at the end.
    void SetUp() override {
        store.create({});
        store.saveMetadata({
            rec(1, "root", 1, std::nullopt),  // 0
            rec(2, "zl", 2, 1),               // 1
            rec(3, "zl", 1, 1),               // 2
            rec(4, "snils", 1, 3),            // 3
            rec(5, "snils", 1, 2),            // 4: same name and position as 3, other parent
            rec(6, "x", std::nullopt, 1),     // 5
            rec(7, "zl", 3, 1),               // 6
        });
        // A second save continues the numbering of the first, so its first record has index 7. It
        // also brings the cases without an easy answer: a missing parent, an absent position, and
        // the same name in another report or document type.
        store.saveMetadata({
            rec(8, "zl", 5, 1),               // 7
            rec(9, "kid", 2, 2),              // 8
            rec(10, "kid", std::nullopt, 2),  // 9
            rec(11, "kid", 1, 2),             // 10
            rec(12, "gk", 1, 9),              // 11
            rec(13, "orphan", 1, 99),         // 12
            rec(14, "zl", 4, 1, 2),           // 13: other report
            rec(15, "zl", 4, 1, 1, 12),       // 14: other document type
        });
    }

    // Store indexes of the records of an answer.
    std::vector<int> indexes(const OfflineXmlElementMetaDataAggregateService::GetAllResponse& response) const {
        return std::vector<int>(response.xmlElementMetadata.begin(), response.xmlElementMetadata.end());
    }

    // Uses the lookup that answers with an empty element when nothing matches, where getOne
    // throws. The id is turned back into a store index, so id 5 gives 4.
    std::optional<int> one(const Path& path) const {
        auto r = service.getOneFromRoots({.aggregateId = 1, .documentType = 11, .metadataPathElementCollection = path});
        if (!r.xmlElementMetadata) return std::nullopt;
        return static_cast<int>(*r.xmlElementMetadata.idInDocument() - 1);
    }

    // Declared before the service, which is constructed from it. Both exist before SetUp fills the
    // store, so the service has to pick up records saved later.
    ReportInMemoryStorage store;
    OfflineXmlElementMetaDataAggregateService service{store};
};

TEST_F(MetadataQueries, FindOneByLastPathElement) {
    struct Row { const char* name; Path path; std::optional<int> expected; };
    // Two records match snils[1], at indexes 3 and 4. The step zl[2] selects 4, whose parent has
    // id 2; with root[1] both qualify and the first in store order wins. Earlier steps only choose
    // among matches of the last step, so a wrong one does not empty the answer.
    const Row rows[] = {
        {"first in store order", {{"root", 1}, {"snils", 1}}, 3},
        {"earlier steps choose among equal last steps", {{"zl", 2}, {"snils", 1}}, 4},
        {"earlier steps may skip ancestors", {{"root", 1}, {"kid", 1}}, 10},
        {"earlier steps naming no ancestor: first by the last step", {{"nope", 9}, {"snils", 1}}, 3},
        {"absent position matches absent", {{"x", std::nullopt}}, 5},
        {"other report and document type not seen", {{"zl", 4}}, std::nullopt},
        {"unknown name", {{"nothing", 1}}, std::nullopt},
        {"empty path", {}, std::nullopt},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(one(r.path), r.expected);
    }
    auto got = service.getOne({.aggregateId = 1, .documentType = 11, .metadataPathElementCollection = Path{{"zl", 5}}});
    EXPECT_EQ(got.xmlElementMetadata.entry(), 7u);
    // Compares addresses: the answer points into the stored metadata list and holds no copy of it.
    EXPECT_EQ(&got.xmlElementMetadata.positions(), store.getCurrentReport()->metaDataList.get());  // the stored entry itself
}

TEST_F(MetadataQueries, NotFoundText) {
    struct Row { std::optional<Path> path; const char* message; };
    // An absent path reads the same as an empty one. Steps are written as name[position] and
    // joined by arrows, with null for a missing name or position.
    const Row rows[] = {
        {Path{}, "Не найдены метаданные для aggregateId=1, documentType=11, path="},
        {std::nullopt, "Не найдены метаданные для aggregateId=1, documentType=11, path="},
        {Path{{"root", 1}, {"nope", std::nullopt}, {std::nullopt, 2}},
         "Не найдены метаданные для aggregateId=1, documentType=11, path=root[1] -> nope[null] -> null[2]"},
    };
    for (const auto& r : rows) {
        try {
            service.getOne({.aggregateId = 1, .documentType = 11, .metadataPathElementCollection = r.path});
            ADD_FAILURE();
        } catch (const common::IllegalStateException& e) {
            EXPECT_STREQ(e.what(), r.message);
        }
    }
    // With an empty path getAll answers with an empty list, while getOne throws.
    EXPECT_TRUE(service.getAll({.aggregateId = 1, .documentType = 11, .metadataPathElementCollection = Path{}})
                    .xmlElementMetadata.empty());
}

TEST_F(MetadataQueries, SubtreesInVisitingOrder) {
    using V = std::vector<int>;
    // Children of zl[2] by position: snils 1 and kid 1 (store order), kid 2 (with gk), kid without position last.
    EXPECT_EQ(indexes(service.getAll({.aggregateId = 1, .documentType = 11, .metadataPathElementCollection = Path{{"zl", 2}}})),
              (V{1, 4, 10, 8, 11, 9}));
    struct Row { const char* name; std::optional<int> depth; V expected; };
    // The visit is depth first, so gk at 11 follows its parent 8 directly and comes before 9.
    // Depth 1 drops it, being a grandchild of zl[2]. Depth 2 already reaches the bottom and equals
    // the unlimited walk. Of the negative depths, -1 means no limit but -2 gives the root alone.
    const Row rows[] = {
        {"depth 0: the root alone", 0, V{1}},
        {"depth 1: with children", 1, V{1, 4, 10, 8, 9}},
        {"depth 2", 2, V{1, 4, 10, 8, 11, 9}},
        {"depth -1: everything", -1, V{1, 4, 10, 8, 11, 9}},
        {"depth absent: everything", std::nullopt, V{1, 4, 10, 8, 11, 9}},
        {"depth -2 stops", -2, V{1}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Equal first and last positions select the single root zl[2], so differences between rows
        // come from the depth alone.
        EXPECT_EQ(indexes(service.getAllPageable({.deepLevel = r.depth, .aggregateId = 1, .documentType = 11,
                                                  .name = "zl", .firstPosition = 2, .lastPosition = 2})),
                  r.expected);
    }
}

TEST_F(MetadataQueries, PositionRangesAndLists) {
    using V = std::vector<int>;
    // Depth 0 keeps children out of the answers, so they show just which roots were selected and
    // in what order.
    auto pageable = [&](const char* name, int first, int last) {
        return indexes(service.getAllPageable({.deepLevel = 0, .aggregateId = 1, .documentType = 11, .name = name,
                                               .firstPosition = first, .lastPosition = last}));
    };
    // The list is optional so that an absent list and an empty one can both be tested; each
    // selects nothing.
    auto byPositions = [&](const char* name, std::optional<std::vector<std::int32_t>> positions) {
        return indexes(service.getAllPageableByPositions(
            {.deepLevel = 0, .aggregateId = 1, .documentType = 11, .name = name, .positions = positions}));
    };
    // Position 4 lies inside the range too, but its two records belong to another report and
    // another document type.
    EXPECT_EQ(pageable("zl", 3, 5), (V{6, 7}));        // both bounds included
    EXPECT_EQ(pageable("zl", 1, 2), (V{1, 2}));        // store order, not position order
    // A reversed range is an empty answer, not an error.
    EXPECT_EQ(pageable("zl", 5, 3), V{});
    EXPECT_EQ(pageable("orphan", 1, 1), V{12});       // reached only as a root
    EXPECT_EQ(pageable("nothing", 1, 9), V{});
    auto children = [&](const char* name, int first, int last, std::int64_t parent) {
        return indexes(service.getAllPageable({.deepLevel = 0, .aggregateId = 1, .documentType = 11, .name = name,
                                               .firstPosition = first, .lastPosition = last, .parentId = parent}));
    };
    // Without a parent the range covers the whole document, so snils under both zl elements are
    // found.
    EXPECT_EQ(pageable("snils", 1, 1), (V{3, 4}));
    EXPECT_EQ(children("snils", 1, 1, 2), V{4});   // only under its parent
    // The kid at index 9 has no position and so falls in no range.
    EXPECT_EQ(children("kid", 1, 2, 2), (V{8, 10}));  // store order
    // The parent must be the direct one: the kids are below the root with id 1, but their parent
    // is id 2.
    EXPECT_EQ(children("kid", 1, 2, 1), V{});
    EXPECT_EQ(byPositions("zl", std::vector<std::int32_t>{5, 3}), (V{6, 7}));  // position 3 before 5
    // Position 2 is asked for twice and answered once. Index 2 comes first because it has position
    // 1; a range query over the same records gives store order instead.
    EXPECT_EQ(byPositions("zl", std::vector<std::int32_t>{2, 1, 2}), (V{2, 1}));  // sorted by position
    EXPECT_EQ(byPositions("zl", std::vector<std::int32_t>{}), V{});
    EXPECT_EQ(byPositions("zl", std::nullopt), V{});
    // A subtree with the root: zl[1] holds snils 4.
    EXPECT_EQ(indexes(service.getAllPageableByPositions(
                  {.aggregateId = 1, .documentType = 11, .name = "zl", .positions = std::vector<std::int32_t>{1}})),
              (V{2, 3}));
}

TEST_F(MetadataQueries, IndexFollowsTheStoredReport) {
    // Asked before the record exists, so an index kept from this query would miss the record saved
    // below.
    auto before = service.getAllPageable({.deepLevel = 0, .aggregateId = 1, .documentType = 11, .name = "zl",
                                          .firstPosition = 9, .lastPosition = 9});
    EXPECT_TRUE(before.xmlElementMetadata.empty());
    // Kept across the save below to show that growing the store does not spoil an answer given
    // earlier.
    const auto held = service.getOne({.aggregateId = 1, .documentType = 11, .metadataPathElementCollection = Path{{"zl", 5}}})
                          .xmlElementMetadata;
    store.saveMetadata({rec(16, "zl", 9, 1)});
    auto after = service.getAllPageable({.deepLevel = 0, .aggregateId = 1, .documentType = 11, .name = "zl",
                                         .firstPosition = 9, .lastPosition = 9});
    EXPECT_EQ(after.xmlElementMetadata.size(), 1u);
    // An entry found before the index was rebuilt still reads its record.
    EXPECT_EQ(held.idInDocument(), 8);
    EXPECT_EQ(held.line(), 80);
    // A new report replaces the old one, and its records must no longer be found.
    store.create({});
    EXPECT_FALSE(one(Path{{"root", 1}}).has_value());
    // A held answer keeps its records alive.
    store.clear();
    // The answer carries the index it was made with, and through it the records: entry 15 still
    // reads id 16 after the store was cleared.
    EXPECT_EQ(after.index->positions().idInDocument(after.xmlElementMetadata[0]), 16);
    // With no current report the lookup gives an empty element and does not throw.
    EXPECT_FALSE(one(Path{{"root", 1}}).has_value());
}

}  // namespace
