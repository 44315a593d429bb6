// Element metadata of registry persons: every payment record's registry numbers its persons
// from 1, so look-ups by position must stay inside their own payment record.

#include "efs1/xml/engine/ReadingTestSupport.h"
#include "mirt/offline/OfflineXmlElementMetaDataAggregateService.h"
#include "validation/core/document/efs1/metaImpl/HeaderMetaImpl.h"
#include "validation/core/document/efs1/metaImpl/Efs1MetadataMapper.h"

#include <gtest/gtest.h>

namespace {

using validation::core::document::efs1::metaImpl::SzvEfsMetaImpl;
using xml::metadata::register_::dto::MetadataPathElementDto;

// Path of a payment record without its number; the tests append "[1]" or "[2]".
const std::string kDsv = "/ЭДКДЛ/ЕФС-1/СЗВ/ДСВ";

// The valid report with a second person in the registry of its second payment record.
std::string twoByTwoReport() {
    // The fixture must have at least two registries, and the second must hold a person. That
    // person is copied and put right after itself, so the two differ in their position and not in
    // their content.
    std::string report = reading_test::fixture("valid-report.xml");
    // Searching from one past the first match finds the second registry.
    const std::size_t second = report.find("<РеестрДСВ>", report.find("<РеестрДСВ>") + 1);
    const std::size_t from = report.find("<ЗЛ>", second);
    const std::size_t to = report.find("</ЗЛ>", from) + std::string("</ЗЛ>").size();
    report.insert(to, "\n          " + report.substr(from, to - from));
    return report;
}

// Reads the changed report once for each test and keeps its id for the queries.
struct TwoPaymentRecords : ::testing::Test {
    void SetUp() override {
        id = reader.run.read(efs1::xml::engine::xml::DocumentFormat::FORMAT_2026_01_01, twoByTwoReport(), "p",
                             "f.xml");
    }
    // Must stay above service, which is constructed from reader.storage: members are initialized
    // in the order of declaration.
    reading_test::Reader reader;
    mirt::offline::OfflineXmlElementMetaDataAggregateService service{reader.storage};
    validation::engine::mapper::efs1::Efs1MetadataMapper mapper;
    std::int64_t id = 0;
};

TEST_F(TwoPaymentRecords, RegistryPersonViewsPointIntoTheirOwnPaymentRecord) {
    const SzvEfsMetaImpl szv(&service, id, &mapper);
    // Both records have persons 1 and 2, so a look-up by position alone could return a person of
    // the wrong record.
    for (std::int32_t dsv = 1; dsv <= 2; ++dsv) {
        // The view of person 1 serves as the carrier: it loads the batch for persons 1 to 2, and
        // the views of single persons are made from it.
        auto carrier = szv.dsv(dsv).dsvRegistry().zlDsv(1);
        carrier.loadBatch(1, 2);
        // the person records of this registry with their descendants, none of the other registry
        std::size_t own = 0;
        const auto stored = reader.storage.getCurrentReport()->metaDataList;
        ASSERT_TRUE(stored);
        // The expected count comes from the stored list by path prefix; rfind() with position 0
        // tests for "starts with". The prefix ends before the person's number, so it takes in both
        // persons and what lies below them.
        const auto& list = *stored;
        for (std::uint32_t i = 0; i < list.size(); ++i)
            if (list.path(i)->rfind(kDsv + "[" + std::to_string(dsv) + "]/РеестрДСВ/ЗЛ", 0) == 0) ++own;
        // Equal sizes rule out both a missing descendant and entries from the other registry.
        EXPECT_EQ(carrier.cache()->size(), own) << "payment record " << dsv;
        for (std::int32_t person = 1; person <= 2; ++person) {
            SCOPED_TRACE("payment record " + std::to_string(dsv) + ", person " + std::to_string(person));
            // Each view is cleared at the end of its turn, so person 2 is looked up after the
            // entries of person 1 have been cleared and must still resolve.
            auto view = carrier.cloneAndOffset(person);
            const std::string path =
                kDsv + "[" + std::to_string(dsv) + "]/РеестрДСВ/ЗЛ[" + std::to_string(person) + "]";
            EXPECT_EQ(view.getPath(), path);
            EXPECT_EQ(view.personFio().getPath(), path + "/ФИО");
            view.clearByIdInDoc();
        }
    }
}

// A person's number counts within the registry chosen by the earlier steps, while the registry
// step carries the number of its payment record, 2 under record 2. The registry step may also be
// left out: dsv 2 followed by dsvZl 2 still gives the second person of the second record.
TEST_F(TwoPaymentRecords, PathQueriesFollowTheEarlierSteps) {
    struct Row {
        const char* name;
        std::vector<MetadataPathElementDto> path;
        std::string expected;
    } rows[] = {
        {"person 1 of the second record", {{"dsv", 2}, {"dsvRegistry", 2}, {"dsvZl", 1}}, kDsv + "[2]/РеестрДСВ/ЗЛ[1]"},
        {"person 2 of the second record", {{"dsv", 2}, {"dsvZl", 2}}, kDsv + "[2]/РеестрДСВ/ЗЛ[2]"},
        {"person 2 of the first record", {{"dsv", 1}, {"dsvRegistry", 1}, {"dsvZl", 2}}, kDsv + "[1]/РеестрДСВ/ЗЛ[2]"},
        {"a name under the second record", {{"dsv", 2}, {"dsvZl", 1}, {"dsvZlFio", 1}},
         kDsv + "[2]/РеестрДСВ/ЗЛ[1]/ФИО"},
        {"one step: the first in the report", {{"dsvZl", 1}}, kDsv + "[1]/РеестрДСВ/ЗЛ[1]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto found = service.getOne({.aggregateId = id, .documentType = 11, .metadataPathElementCollection = row.path});
        // Has to stop the test here, since the next line reads the path of the found element.
        ASSERT_TRUE(found.xmlElementMetadata);
        EXPECT_EQ(found.xmlElementMetadata.path(), row.expected);
    }
}

}  // namespace
