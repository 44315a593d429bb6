/*
 * Checks the metadata cache, the request helpers and the text form of element metadata against a
 * service held in memory. A load asks the service for a range and gets a shared index with a list
 * of entry numbers; look-ups then go by name, position and parent id. Clearing an id drops what
 * lies below that element and keeps the element itself. The tests steer the service by its
 * records, by the entries it should name and by a flag that makes it throw.
 */
#include "validation/core/document/meta/cache/MetadataCacheImpl.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "common/logging/Logger.h"
#include "validation/core/document/DocumentElementMetadata.h"
#include "validation/core/document/utils/MetadataUtils.h"

namespace {

using namespace validation::core::document;
using meta::cache::MetadataCacheImpl;
using meta::cache::MetadataCacheNotFoundException;
namespace mdto = xml::metadata::register_::dto;

// Answers every get-all query with all its records, or fails.
struct FakeService : xml::metadata::register_::XmlElementMetaDataAggregateService {
    // To be filled before the first query: the index is built once from these records, while the
    // entry numbers are counted anew for each answer, so a record added later would get a number
    // the index does not know.
    std::vector<mdto::XmlElementMetadataDto> records;
    // The entries an answer names, in that order; all of them when empty.
    std::vector<std::uint32_t> only;
    bool fail = false;
    // Mutable because the queries are const and the first successful one builds both objects.
    // Later answers share the same index.
    mutable std::shared_ptr<xml::metadata::ElementPositions> positions;
    mutable std::shared_ptr<const xml::metadata::ElementPositionIndex> index;

    mdto::getAll::GetAllXmlElementMetadataResponseDto all() const {
        if (fail) throw std::runtime_error("сервис недоступен");
        if (!index) {
            positions = std::make_shared<xml::metadata::ElementPositions>();
            // Appended in record order, so entry i of an answer stands for records[i].
            for (const auto& x : records) positions->append(x);
            index = std::make_shared<const xml::metadata::ElementPositionIndex>(*positions, positions);
        }
        mdto::getAll::GetAllXmlElementMetadataResponseDto r;
        r.index = index;
        for (std::uint32_t i = 0; i < records.size(); ++i) r.xmlElementMetadata.push_back(i);
        // Replaces the full list as it is, with its order and repeats.
        if (!only.empty()) r.xmlElementMetadata = only;
        return r;
    }
    // The two single look-ups miss in different ways: this one throws and the next returns an
    // empty response. The MetadataUtils test needs both.
    mdto::getOne::GetOneXmlElementMetadataResponseDto getOne(const mdto::getOne::GetOneXmlElementMetadataRequestDto&) const override {
        throw std::runtime_error("не найдено");
    }
    mdto::getOne::GetOneXmlElementMetadataResponseDto getOneFromRoots(const mdto::getOne::GetOneXmlElementMetadataRequestDto&) const override {
        return {};
    }
    mdto::getAll::GetAllXmlElementMetadataResponseDto getAll(const mdto::getAll::GetAllXmlElementMetadataRequestDto&) const override { return all(); }
    mdto::getAll::GetAllXmlElementMetadataResponseDto getAllPageable(const mdto::pagable::PageableGetAllXmlElementMetadataRequestDto&) const override { return all(); }
    mdto::getAll::GetAllXmlElementMetadataResponseDto getAllPageableByPositions(const mdto::pagable::PageableGetAllXmlElementMetadataByPositionsRequestDto&) const override { return all(); }
};

// The line is set to the id, so line() in a test tells which record was found. The document type
// 11 is the number under which EFS1 appears in the logged requests below.
mdto::XmlElementMetadataDto rec(std::int64_t id, std::optional<std::int64_t> parent, const char* name, std::int32_t pos) {
    mdto::XmlElementMetadataDto r;
    r.aggregateId = 1;
    r.documentType = 11;
    r.idInDocument = id;
    r.parentId = parent;
    r.aggregateAttributeName = common::text::InternedString(name);
    r.aggregatePosition = pos;
    r.xmlLine = id;
    return r;
}

TEST(MetadataCache, LookupsReplacementAndClearing) {
    FakeService s;
    // Persons 1 and 5 hang under 100. Below person 1 are 2, 3 and 7, with 4 under 3; below person
    // 5 is 6. Records 2 and 7 share name, position and parent, and 8 has no parent.
    s.records = {rec(1, 100, "ZL", 1), rec(2, 1, "snils", 1), rec(3, 1, "szvstaj", 1), rec(4, 3, "reportPeriod", 1),
                 rec(5, 100, "ZL", 2), rec(6, 5, "snils", 2), rec(7, 1, "snils", 1), rec(8, std::nullopt, "efs1", 1)};
    MetadataCacheImpl cache;
    cache.loadListMetadata(s, 1, common::enums::DocumentType::EFS1, 1, 2, "ZL");
    EXPECT_EQ(cache.getXmlElementMetadata("snils", 1, 1).line(), 7);  // the record stored last wins
    EXPECT_EQ(cache.getXmlElementMetadata("efs1", 1, std::nullopt).line(), 8);
    // The person records have parent 100. The parent is part of the key, so asking without one
    // finds nothing even though name and position fit.
    EXPECT_THROW(cache.getXmlElementMetadata("ZL", 1, std::nullopt), MetadataCacheNotFoundException);

    const auto before = cache.size();
    cache.clear(6);  // nobody's parent
    EXPECT_EQ(cache.size(), before);
    // Removes 2, 3 and 7 as children and 4 through its parent 3.
    cache.clear(1);
    EXPECT_THROW(cache.getXmlElementMetadata("reportPeriod", 1, 3), MetadataCacheNotFoundException);  // grandchild
    EXPECT_EQ(cache.getXmlElementMetadata("ZL", 1, 100).line(), 1);  // the person stays
    EXPECT_EQ(cache.getXmlElementMetadata("snils", 2, 5).line(), 6);  // the other person too

    try {
        cache.getXmlElementMetadata("snils", 2, 7);
        FAIL();
    } catch (const MetadataCacheNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Не найдены мета данные с именем, позицией и parentId: snils, 2, 7");
    }
}

// A block larger than the first index sizes; a cleared person's records come back with the
// next load, and the person's children are cleared again with it.
TEST(MetadataCache, LargeBlockAndReloadAfterClearing) {
    FakeService s;
    constexpr std::int64_t persons = 1500;
    for (std::int64_t p = 0; p < persons; ++p) {
        // Each person takes three ids in a chain: person 0 has 10, 11 and 12, person 1 has 13, 14
        // and 15. The date hangs under the snils record, so clearing a person has to go down two
        // levels.
        const std::int64_t id = 10 + 3 * p;
        const auto pos = static_cast<std::int32_t>(p + 1);
        s.records.push_back(rec(id, 1, "ZL", pos));
        s.records.push_back(rec(id + 1, id, "snils", pos));
        s.records.push_back(rec(id + 2, id + 1, "experienceTimePeriodDateTo", pos));
    }
    MetadataCacheImpl cache;
    cache.loadListMetadata(s, 1, common::enums::DocumentType::EFS1, 1, 1500, "ZL");
    EXPECT_EQ(cache.size(), 3u * persons);
    for (std::int64_t p = 0; p < persons; ++p) {
        const std::int64_t id = 10 + 3 * p;
        const auto pos = static_cast<std::int32_t>(p + 1);
        ASSERT_EQ(cache.getXmlElementMetadata("experienceTimePeriodDateTo", pos, id + 1).line(), id + 2);
    }
    // Drops 11 and 12 and keeps 10, so 4500 entries become 4498.
    cache.clear(10);
    EXPECT_EQ(cache.size(), 3u * persons - 2);
    EXPECT_THROW(cache.getXmlElementMetadata("snils", 1, 10), MetadataCacheNotFoundException);
    EXPECT_EQ(cache.getXmlElementMetadata("snils", 2, 13).line(), 14);

    // The answer names the same 4500 entries, of which 4498 are still held. The size must return
    // to 4500, so entries already present are not counted twice.
    cache.loadListMetadata(s, 1, common::enums::DocumentType::EFS1, 1, 1500, "ZL");
    EXPECT_EQ(cache.size(), 3u * persons);
    EXPECT_EQ(cache.getXmlElementMetadata("experienceTimePeriodDateTo", 1, 11).line(), 12);
    cache.clear(10);
    EXPECT_THROW(cache.getXmlElementMetadata("experienceTimePeriodDateTo", 1, 11), MetadataCacheNotFoundException);
    EXPECT_EQ(cache.size(), 3u * persons - 2);
}

// The entries of an answer in any order, some twice, close together or far apart: the cache
// holds each once and finds only those.
TEST(MetadataCache, UnorderedAndRepeatedEntriesOfLoads) {
    FakeService s;
    // The records share name and parent and differ in position alone: entry e has position e + 1
    // and line e + 1.
    for (std::int64_t i = 0; i < 3000; ++i) s.records.push_back(rec(i + 1, 0, "snils", static_cast<std::int32_t>(i + 1)));
    struct Row {
        const char* name;
        std::vector<std::uint32_t> entries;
        std::size_t size;
    };
    // The last field counts distinct entries. The first row has twelve with 3 given twice, so 11;
    // the run goes from 300 down to 101, which is 200, and the extra 150 is a repeat; the last row
    // names 0 twice, which leaves 4.
    const Row rows[] = {
        {"close together", {70, 3, 64, 65, 3, 63, 4, 67, 68, 127, 128, 66}, 11},
        {"one long run", [] {
             std::vector<std::uint32_t> run;
             for (std::uint32_t e = 300; e > 100; --e) run.push_back(e);
             run.push_back(150);
             return run;
         }(),
         200},
        {"far apart", {2999, 0, 1500, 0, 7}, 4},
    };
    for (const auto& row : rows) {
        // A new cache for each row, since a load adds to what is held and entries of an earlier
        // row would still be found.
        MetadataCacheImpl cache;
        s.only = row.entries;
        // The range 1 to 1 has no effect here, because the fake service does not look at the
        // request.
        cache.loadListMetadata(s, 1, common::enums::DocumentType::EFS1, 1, 1, "ZL");
        EXPECT_EQ(cache.size(), row.size) << row.name;
        // Goes through all 3000 records, so an entry that was not given but can be found fails the
        // test too.
        for (std::uint32_t e = 0; e < 3000; ++e) {
            const bool given = std::find(row.entries.begin(), row.entries.end(), e) != row.entries.end();
            const auto pos = static_cast<std::int32_t>(e + 1);
            if (given) EXPECT_EQ(cache.getXmlElementMetadata("snils", pos, 0).line(), e + 1) << row.name << " " << e;
            else EXPECT_THROW(cache.getXmlElementMetadata("snils", pos, 0), MetadataCacheNotFoundException) << row.name << " " << e;
        }
    }
}

// The second load asks for the same range as the first and throws. The person stored by the first
// must still be found afterwards, so a failed load may not empty the cache.
TEST(MetadataCache, FailedLoadKeepsEarlierEntriesAndLogsTwoLines) {
    FakeService s;
    s.records = {rec(1, 100, "ZL", 11)};
    MetadataCacheImpl cache;
    cache.loadListMetadata(s, 1, common::enums::DocumentType::EFS1, 11, 20, "ZL");
    s.fail = true;
    common::logging::ScopedLogCapture capture;
    EXPECT_THROW(cache.loadListMetadata(s, 1, common::enums::DocumentType::EFS1, 11, 20, "ZL"), std::runtime_error);
    EXPECT_EQ(capture.messages(common::logging::Level::ERROR),
              (std::vector<std::string>{
                  "Ошибка получения метадаты, аггрегат метаданных вернул ошибку для запроса "
                  "PageableGetAllXmlElementMetadataRequestDto(deepLevel=-1, aggregateId=1, documentType=11, name=ZL, "
                  "firstPosition=11, lastPosition=20)",
                  "Ошибка при запросе набора мета данных с именем ZL"}));
    EXPECT_EQ(cache.getXmlElementMetadata("ZL", 11, 100).line(), 1);
}

TEST(MetadataUtils, PathsAndWrappedFailures) {
    using utils::MetadataUtils;
    utils::Path parent = {MetadataUtils::getMetadataPathElement("dsv", 2),
                          MetadataUtils::getMetadataPathElement("paymentOrder", 2)};
    // The request gets a path of three steps, while the caller's path must still have its two, so
    // it can serve as the base of further requests.
    auto q = MetadataUtils::getXmlMetadataRequest(1, common::enums::DocumentType::EFS1, parent, "requisites", 2);
    EXPECT_EQ(q.metadataPathElementCollection->size(), 3u);
    EXPECT_EQ(parent.size(), 2u);
    EXPECT_EQ(MetadataUtils::getAllXmlMetadataRequest(1, common::enums::DocumentType::EFS1, {3, 8}, "ZL", 1).deepLevel, 1);

    FakeService s;
    common::logging::ScopedLogCapture capture;
    // An empty answer is a normal result here: the helper returns something false and logs no
    // error.
    EXPECT_FALSE(MetadataUtils::createAndExecuteRequestFindOneFromRoots(s, 1, common::enums::DocumentType::EFS1, 1, "x"));
    EXPECT_TRUE(capture.messages(common::logging::Level::ERROR).empty());
    try {
        MetadataUtils::createAndExecuteRequestFindOne(s, 1, common::enums::DocumentType::EFS1, 1, "employer");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "не найдено");
        // rethrow_if_nested() returns quietly when nothing is nested, so the expected throw proves
        // that the caught exception carries the service's own one inside it.
        EXPECT_THROW(std::rethrow_if_nested(e), std::runtime_error);
    }
    EXPECT_EQ(capture.messages(common::logging::Level::ERROR),
              (std::vector<std::string>{"Ошибка получения метадаты, агрегат метаданных вернул ошибку для запроса "
                                        "GetOneXmlElementMetadataRequestDto(aggregateId=1, documentType=11, "
                                        "metadataPathElementCollection=[MetadataPathElementDto(name=employer, "
                                        "position=1)])"}));
}

// The constructor takes line, path and name but no id, so the id prints as null. Other absent
// values print as null too.
TEST(DocumentElementMetadataImpl, TextForm) {
    DocumentElementMetadataImpl m(17, "/ЭДКДЛ/ЕФС-1", "ЕФС-1");
    EXPECT_EQ(m.toString(), "DocumentElementMetadataImpl(id=null, line=17, path=/ЭДКДЛ/ЕФС-1, name=ЕФС-1)");
    EXPECT_EQ(DocumentElementMetadataImpl(std::nullopt, std::nullopt, std::nullopt).toString(),
              "DocumentElementMetadataImpl(id=null, line=null, path=null, name=null)");
}

}  // namespace
