/*
 * Runs a validator that searches all persons of a report for repeated UUIDs, and checks both its
 * results and the index it builds. One helper turns short lists of block, text and line into
 * person records, another runs the rule and flattens each result into a comparable row. The table
 * test then compares whole vectors of rows, so the order of the results counts as much as their
 * content. The last test skips validation and inspects the index directly, including the shortened
 * person data that its occurrences carry.
 */
#include <gtest/gtest.h>

#include "rules/framework/RuleTestSupport.h"
#include "rules/td/Efs_szvTd_1_10_Validator.h"

namespace {

using namespace rule_test;
using mirt::model::Efs1PersonData;
using mirt::model::make;
using mirt::model::PositionPersonDataMap;
using mirt::rules::framework::ObjectIds;
using mirt::rules::framework::SectionInvalidCause;
using mirt::rules::td::Efs_szvTd_1_10_Validator;

// One UUID element: its text (or none) and the line of its element.
struct Uuid {
    std::int64_t block;
    std::optional<std::string> text;
    std::int64_t line;
};

// Builds one person whose id is the line of the first UUID, or 0 when there are none, so a test
// can predict the id from its own input.
std::shared_ptr<const Efs1PersonData> personData(std::string snils, std::string last, std::vector<Uuid> uuids) {
    auto d = std::make_shared<Efs1PersonData>();
    d->snils = std::move(snils);
    d->personId = static_cast<std::int64_t>(uuids.empty() ? 0 : uuids.front().line);
    d->fio = make<mirt::model::Fio>(std::move(last), std::string("Иван"), std::nullopt);
    // Entries are appended to the list of their block. A missing text still adds an element with a
    // line, so absence can be reported at a place.
    for (const Uuid& u : uuids)
        d->addedEventMapVO[u.block].push_back(u.text ? vo(*u.text, u.line, true) : absent(u.line));
    return d;
}

// One reported error cut down to the fields that differ between cases. The defaulted equality lets
// whole vectors be compared at once.
struct Reported {
    std::int64_t line;
    std::string message;
    std::string person;
    std::int64_t block;
    bool operator==(const Reported&) const = default;
};

// Runs the rule and checks here what must hold for each result whatever the case: section TD on
// both result and error, one error per result and one object id. Only the varying parts are
// returned.
std::vector<Reported> reported(const PositionPersonDataMap& persons) {
    Efs_szvTd_1_10_Validator rule{info("ВС.ЕФС-СЗВ-ТД.1.10"), persons};
    std::vector<Reported> out;
    for (const auto& result : rule.validate()) {
        EXPECT_EQ(result->errorType, SectionInvalidCause::TD);
        EXPECT_EQ(result->errors->size(), 1u);
        const auto& e = result->errors->at(0);
        EXPECT_EQ(e.errorType, SectionInvalidCause::TD);
        EXPECT_EQ(e.objectName, "СНИЛС, ФИО");  // never a tax number
        EXPECT_EQ(e.resultCode, 30);
        EXPECT_TRUE(e.objectIds && e.objectIds->size() == 1);
        // Absent optional texts become empty strings, so a missing message shows up as a mismatch
        // in the row. The single object id is the block number of the occurrence.
        out.push_back({lineOf(e), e.expectedValue.value_or(""), e.objectValue.value_or(""), *e.objectIds->begin()});
    }
    return out;
}

TEST(SzvTdUuid, RepeatsOverTheWholeReport) {
    const std::string a = "1b2c3d4e-5f60-4172-8394-a5b6c7d8e9f0", b = "2c3d4e5f-6071-4283-94a5-b6c7d8e9f0a1";
    const std::string first = "112-233-445 95, Петров Иван", second = "112-233-445 96, Сидоров Иван";
    const struct {
        const char* name;
        PositionPersonDataMap persons;
        std::vector<Reported> expected;
    } cases[] = {
        {"all different",
         {{1, personData("11223344595", "Петров", {{700, a, 10}, {701, b, 20}})},
          {2, personData("11223344596", "Сидоров", {{702, "3d4e5f60-7182-4394-a5b6-c7d8e9f0a1b2", 30}})}},
         {}},
        {"twice in one person",
         {{1, personData("11223344595", "Петров", {{700, a, 10}, {701, a, 20}})}},
         {{10, "UUID = " + a + " не уникальный", first, 700}, {20, "UUID = " + a + " не уникальный", first, 701}}},
        {"in two persons",
         {{1, personData("11223344595", "Петров", {{700, a, 10}})},
          {2, personData("11223344596", "Сидоров", {{800, b, 30}, {801, a, 40}})}},
         {{10, "UUID = " + a + " не уникальный", first, 700}, {40, "UUID = " + a + " не уникальный", second, 801}}},
        {"three times, every one reported",
         {{1, personData("11223344595", "Петров", {{700, b, 10}, {701, b, 20}})},
          {2, personData("11223344596", "Сидоров", {{800, b, 30}})}},
         {{10, "UUID = " + b + " не уникальный", first, 700},
          {20, "UUID = " + b + " не уникальный", first, 701},
          {30, "UUID = " + b + " не уникальный", second, 800}}},
        {"letter case, braces and blanks count",
         {{1, personData("11223344595", "Петров",
                         {{700, a, 10},
                          {701, "1B2C3D4E-5F60-4172-8394-A5B6C7D8E9F0", 20},
                          {702, "{1b2c3d4e-5f60-4172-8394-a5b6c7d8e9f0}", 30},
                          {703, " 1b2c3d4e-5f60-4172-8394-a5b6c7d8e9f0", 40}})}},
         {}},
        {"absent texts are one key of their own",
         {{1, personData("11223344595", "Петров", {{700, std::nullopt, 10}, {701, a, 20}})},
          {2, personData("11223344596", "Сидоров", {{800, std::nullopt, 30}})}},
         {{10, "UUID = null не уникальный", first, 700}, {30, "UUID = null не уникальный", second, 800}}},
        {"persons without events and empty entries add nothing",
         {{1, personData("11223344595", "Петров", {})},
          {2, nullptr},
          {3, personData("11223344596", "Сидоров", {{800, a, 30}})}},
         {}},
        // UUIDs in the order of their first occurrence, each with its occurrences in gathering order
        {"two repeated UUIDs",
         {{1, personData("11223344595", "Петров", {{700, b, 10}, {701, a, 20}})},
          {2, personData("11223344596", "Сидоров", {{800, a, 30}, {801, b, 40}})}},
         {{10, "UUID = " + b + " не уникальный", first, 700},
          {40, "UUID = " + b + " не уникальный", second, 801},
          {20, "UUID = " + a + " не уникальный", first, 701},
          {30, "UUID = " + a + " не уникальный", second, 800}}},
    };
    for (const auto& c : cases) EXPECT_EQ(reported(c.persons), c.expected) << c.name;
}

// Three occurrences with two texts must give two entries: x with blocks 700 and 800, and y with
// block 701.
TEST(SzvTdUuid, IndexHoldsEveryOccurrenceWithAReducedPerson) {
    const PositionPersonDataMap persons{{1, personData("11223344595", "Петров", {{700, "x", 10}, {701, "y", 20}})},
                                        {2, personData("11223344596", "Сидоров", {{800, "x", 30}})}};
    Efs_szvTd_1_10_Validator rule{info(), persons};
    const auto index = rule.buildUuidIndex();
    ASSERT_EQ(index.entries().size(), 2u);
    // Entries stand in order of first occurrence, so x comes before y.
    const auto& x = index.entries()[0];
    EXPECT_EQ(x.uuid, "x");
    const auto occurrences = index.occurrencesOf(x);
    ASSERT_EQ(occurrences.size(), 2u);
    EXPECT_EQ(occurrences[1]->workActivityId, 800);
    EXPECT_EQ(*occurrences[1]->uuid.meta->getLine(), 30);
    const auto& view = *occurrences[1]->personInfo;
    EXPECT_EQ(view.snils, "11223344596");
    // The 30 is the line of this person's first UUID, which the helper used as the id.
    EXPECT_EQ(view.personId, 30);
    EXPECT_EQ(view.fio, persons.at(2)->fio);
    EXPECT_FALSE(view.inn || view.birthDate || view.szvTd || view.szvStajList || view.szpGosList);
    // Blocks 700 and 701 belong to the same person, so the occurrence of x and that of y must have
    // equal person info.
    EXPECT_EQ(occurrences[0]->personInfo, index.occurrencesOf(index.entries()[1]).at(0)->personInfo);  // one per person
    // A text seen once is still in the index, so the presence of an entry alone does not mean a
    // repeat; the count does.
    EXPECT_EQ(index.entries()[1].count, 1u);
}

}  // namespace
