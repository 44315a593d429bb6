#include "rules/header/Efs1_1_5_Validator.h"

#include <gtest/gtest.h>

#include "support/IndexedPositions.h"
#include "rules/framework/RuleTestSupport.h"
#include "model/Efs1MetadataMapper.h"

namespace {

using namespace rule_test;
using mirt::model::Efs1MetaImpl;
using mirt::model::Efs1PersonData;
using mirt::model::PositionPersonDataMap;
using mirt::report::XmlElementMetadataDto;
using mirt::rules::framework::SectionInvalidCause;
using mirt::rules::header::Efs1_1_5_Validator;

// A report whose person at position p has its "ZL" element on line 1000 + p.
struct Persons {
    std::vector<XmlElementMetadataDto> records;
    std::optional<mirt::testing::IndexedPositions> positions;  // the results name its entries
    mirt::model::Efs1MetadataMapper mapper;
    PositionPersonDataMap map;

    // One insurance number per person; a person without one is absent. Positions in `unrecorded`
    // have no element record.
    explicit Persons(const std::vector<std::optional<std::string>>& numbers, std::set<std::int32_t> unrecorded = {}) {
        // Ids are handed out in order of creation: the root gets 1, the section 2 and the persons
        // follow. check() relies on the root having id 1.
        std::int64_t id = 0;
        auto add = [&](const char* name, std::int32_t position, std::optional<std::int64_t> parent, std::int64_t line) {
            XmlElementMetadataDto r;
            r.aggregateId = 1;
            r.documentType = 11;
            r.idInDocument = ++id;
            r.parentId = parent;
            r.aggregateAttributeName = mirt::values::InternedString(name);
            r.aggregatePosition = position;
            r.xmlLine = line;
            r.xmlName = mirt::values::InternedString(name);
            r.pathStep = mirt::values::InternedString(std::string("/") + name);
            r.positionedStep = true;
            records.push_back(std::move(r));
            return id;
        };
        const auto root = add("efs1", 1, std::nullopt, 1);
        const auto szv = add("szv", 1, root, 2);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const auto position = static_cast<std::int32_t>(i + 1);
            // The person is still put into the map below when the record is skipped, so the rule
            // meets data that has no element to point to.
            if (!unrecorded.count(position)) add("ZL", position, szv, 1000 + position);
            auto data = std::make_shared<Efs1PersonData>();
            data->snils = numbers[i];
            data->personId = 500 + position;
            data->fio = mirt::model::make<mirt::model::Fio>(std::string("Иванов"));
            map[position] = data;
        }
    }

    mirt::rules::framework::ValidationResults check() {
        // The index is rebuilt on each call, after the constructor has filled the records. A
        // second call replaces the entries that results of the first one refer to.
        positions.emplace(records);
        const auto root = Efs1MetaImpl::create(positions->of(1), &mapper);
        Efs1_1_5_Validator rule(info("ВС.ЕФС-1.1.5"), map, root->szv(), nullptr);
        return rule.validate();
    }
};

// Lines of the reported persons, one result per person.
std::vector<std::int64_t> lines(const mirt::rules::framework::ValidationResults& results) {
    std::vector<std::int64_t> out;
    for (const auto& r : results) {
        EXPECT_EQ(r->errorType, SectionInvalidCause::ZL);
        EXPECT_EQ(r->errors->size(), 1u);
        out.push_back(lineOf(r->errors->front()));
    }
    return out;
}

// Absent numbers are compared like values: two persons without a number are duplicates of each
// other, while a single one is not reported.
TEST(DuplicateSnils, EveryHolderOfARepeatedNumberInPositionOrder) {
    using Lines = std::vector<std::int64_t>;
    const std::optional<std::string> none;
    const struct {
        const char* name;
        std::vector<std::optional<std::string>> numbers;
        Lines reported;
    } rows[] = {
        {"all distinct", {"11223344595", "11223344596", "11223344597"}, {}},
        {"one number twice", {"11223344595", "11223344596", "11223344595"}, {1001, 1003}},
        {"three and two", {"1", "2", "1", "2", "1", "3"}, {1001, 1002, 1003, 1004, 1005}},
        {"two persons without a number", {none, "1", none}, {1001, 1003}},
        {"one person without a number", {none, "1"}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Persons persons(row.numbers);
        EXPECT_EQ(lines(persons.check()), row.reported);
    }
}

TEST(DuplicateSnils, ErrorNamesThePersonAndItsBlock) {
    Persons persons({"11223344595", "11223344595"});
    const auto results = persons.check();
    ASSERT_EQ(results.size(), 2u);
    // The second result belongs to position 2, hence the person id 500 + 2 = 502. The name shows a
    // surname alone because Persons fills nothing else.
    const auto& e = results[1]->errors->front();
    EXPECT_FALSE(e.validationObject.hasValue());
    EXPECT_EQ(e.personId, 502);
    EXPECT_EQ(e.objectName, "СНИЛС, ФИО");
    EXPECT_EQ(e.objectValue, "112-233-445 95, Иванов");
    EXPECT_EQ(e.errorType, SectionInvalidCause::ZL);
    EXPECT_EQ(e.resultCode, 30);
}

TEST(DuplicateSnils, ManyDuplicatesOverSeveralRequestsKeepPositionOrder) {
    std::vector<std::optional<std::string>> numbers;
    // The values 0 to 200 occur three times and 201 to 399 twice: 603 + 398 = 1001 persons to
    // report. The person added next, at position 1002, has a number of its own, so the last line
    // is 1000 + 1001 = 2001.
    for (int i = 0; i < 1001; ++i) numbers.emplace_back(std::to_string(i % 400));
    numbers.emplace_back("unique");
    Persons persons(numbers);
    const auto reported = lines(persons.check());
    ASSERT_EQ(reported.size(), 1001u);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(reported.back(), 2001);
}

// Both persons share a number, but position 2 has no record. The check must throw, not leave that
// person out and return a shorter list.
TEST(DuplicateSnils, MissingElementRecordEndsTheCheck) {
    Persons persons({"1", "1"}, {2});
    EXPECT_ANY_THROW(persons.check());
}

}  // namespace
