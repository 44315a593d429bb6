// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "rules/ensi/EfsEnsiValidators.h"

#include <gtest/gtest.h>

#include "dictionaries/MdmOfflineConfiguration.h"
#include "support/DictionaryCacheStack.h"
#include "model/SzpGosModel.h"
#include "rules/framework/RuleTestSupport.h"

namespace {

using namespace rule_test;
using namespace mirt::rules::ensi;
using mirt::model::make;
using mirt::model::Ref;
using mirt::rules::framework::ObjectIds;
using mirt::rules::framework::SectionInvalidCause;

// Gives a test its own small classifier: the validators take the code list as a shared set, so the
// rows do not depend on the embedded dictionary.
CodeSetPtr codes(std::initializer_list<const char*> list) {
    auto set = std::make_shared<CodeSet>();
    for (const char* c : list) set->insert(c);
    return set;
}

// A lookup by exact text: the listed 86.10 with a space before or after it is as wrong as the
// unknown 99.99. A listed code gives an empty answer, which errorCount turns into -1, not a result
// with zero errors as in the citizenship rule.
TEST(ActivityCode, ExactCodeOfTheClassifier) {
    const auto okved = codes({"86.10", "56.29"});
    const struct {
        const char* name;
        std::string code;
        int errors;
    } rows[] = {{"listed", "86.10", -1},
                {"leading space", " 86.10", 1},
                {"trailing space", "86.10 ", 1},
                {"unknown", "99.99", 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto results = Efs_Ensi_1_1_Validator(info(), vo(row.code, 11), okved).validate();
        EXPECT_EQ(errorCount(results), row.errors);
        // Only the rows with an error have a first result; front() on the empty answer of the
        // listed code would be undefined.
        if (row.errors == 1) {
            const auto& e = results.front()->errors->front();
            EXPECT_EQ(results.front()->errorType, SectionInvalidCause::ALL_ZL_IN_REPORT);
            EXPECT_EQ(e.objectName, "");
            EXPECT_EQ(e.objectValue, "");
            EXPECT_FALSE(e.personId);
            EXPECT_EQ(lineOf(e), 11);
        }
    }
}

// The stateless code 000 passes although the set given here lacks it, so the rule must accept it
// apart from the lookup. An absent value is an error here, not a reason to skip the rule.
TEST(Citizenship, CountryCodeOrStateless) {
    const auto oksm = codes({"643", "810"});
    const struct {
        const char* name;
        std::optional<std::string> code;
        int errors;
    } rows[] = {
        {"Russia", "643", 0},        {"stateless", "000", 0},      {"archived code", "810", 0},
        {"absent", std::nullopt, 1}, {"leading space", " 643", 1}, {"trailing space", "643 ", 1},
        {"unknown", "999", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ValidationObject object = row.code ? vo(*row.code, 15) : absent(15);
        const auto results = Efs_Ensi_1_3_Validator(info(), object, person(), oksm).validate();
        EXPECT_EQ(errorCount(results), row.errors);
        if (row.errors == 1) {
            const auto& e = results.front()->errors->front();
            EXPECT_EQ(e.errorType, SectionInvalidCause::ZL);
            EXPECT_EQ(e.personId, 7);
            EXPECT_EQ(e.objectName, "СНИЛС, ФИО");
            EXPECT_EQ(lineOf(e), 15);
        }
    }
}

// Each text goes through both rules, because they part on missing codes: for absent or blank the
// occupation rule gives an empty answer (-1), while the position rule reports an error. The
// occupation code needs its full text, so 2264 does not pass for 2264.7.
TEST(OccupationAndPositionCodes, BlankCodesDifferBetweenTheTwo) {
    const auto okz = codes({"2264.7"});
    // The first letter is Cyrillic. The last row has a Latin A in its place, looks the same and
    // must fail.
    const auto positions = codes({"А0001"});
    auto event = [](std::optional<std::string> code) {
        mirt::model::AddedEvent e;
        e.codeVFByOKZ = std::move(code);
        return make<mirt::model::AddedEvent>(e);
    };
    auto entry = [](std::optional<std::string> code) {
        mirt::model::UzzpEfs u;
        u.positionCode = std::move(code);
        return make<mirt::model::UzzpEfs>(u);
    };
    const struct {
        const char* name;
        std::optional<std::string> code;
        int occupation, position;
    } rows[] = {
        {"absent", std::nullopt, -1, 1},
        {"blank", "  ", -1, 1},
        {"occupation code with check digit", "2264.7", 0, 1},
        {"occupation code without check digit", "2264", 1, 1},
        {"position code", "А0001", 1, 0},
        {"position code with a Latin letter", "A0001", 1, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // 700 and 900 are the block ids handed to the rules; they differ so that an id set from
        // the wrong rule would show.
        const auto td = Efs_Ensi_1_4_Validator(info(), vo(event(row.code), 20), person(), 700, okz).validate();
        const auto gos = Efs_Ensi_1_5_Validator(info(), vo(entry(row.code), 30), person(), 900, positions).validate();
        EXPECT_EQ(errorCount(td), row.occupation);
        EXPECT_EQ(errorCount(gos), row.position);
        if (row.occupation == 1) {
            EXPECT_EQ(td.front()->errorType, SectionInvalidCause::TD);
            EXPECT_EQ(td.front()->errors->front().objectIds, ObjectIds{700});
        }
        if (row.position == 1) {
            EXPECT_EQ(gos.front()->errorType, SectionInvalidCause::GOS);
            EXPECT_EQ(gos.front()->errors->front().objectIds, ObjectIds{900});
        }
    }
}

TEST(StateAuthorityCode, WrongCodeReportedOnEveryPublicServiceBlock) {
    using mirt::model::Efs1PersonData;
    using mirt::model::PositionPersonDataMap;
    const auto okogu = codes({"2300229"});
    auto personWith = [](std::int64_t id, std::optional<std::string> snils, std::vector<std::int64_t> lines) {
        auto data = std::make_shared<Efs1PersonData>();
        data->personId = id;
        data->snils = std::move(snils);
        data->fio = make<mirt::model::Fio>(std::string("Иванов"));
        for (std::size_t i = 0; i < lines.size(); ++i)
            data->szpgosMapVO[static_cast<std::int64_t>(i + 1)].push_back(vo(make<mirt::model::SZPGos>(), lines[i]));
        return data;
    };
    PositionPersonDataMap persons{{1, personWith(501, "11223344595", {10, 20})},
                                  {2, personWith(502, "11223344596", {})},
                                  {3, personWith(503, std::nullopt, {30})}};
    // The flag withForWhom is apart from the code so that a report without that employer differs
    // from one whose employer has no code.
    auto report = [](std::optional<std::int32_t> szpgos, std::optional<std::string> employer,
                     std::optional<std::string> forWhom, bool withForWhom) {
        mirt::model::Efs1 r;
        r.quantityPersonSzpgos = szpgos;
        r.employer = make<mirt::model::InsurerEfs>(mirt::model::InsurerEfs{.okogu = std::move(employer)});
        if (withForWhom)
            r.employerForWhom = make<mirt::model::InsurerEfs>(mirt::model::InsurerEfs{.okogu = std::move(forWhom)});
        return make<mirt::model::Efs1>(r);
    };
    using Lines = std::vector<std::int64_t>;
    const struct {
        const char* name;
        Ref<mirt::model::Efs1> report;
        PositionPersonDataMap persons;
        Lines reported;
        // Kept apart from `reported` because the last row expects a result with an empty error
        // list: the code is wrong, but there is no block to hang an error on.
        bool result;
    } rows[] = {
        {"no public-service pay", report(0, "1", std::nullopt, false), persons, {}, false},
        {"count absent", report(std::nullopt, "1", std::nullopt, false), persons, {}, false},
        {"valid code", report(3, "2300229", std::nullopt, false), persons, {}, false},
        {"wrong code: every block", report(3, "1", std::nullopt, false), persons, {10, 20, 30}, true},
        {"blank code", report(3, " ", std::nullopt, false), persons, {10, 20, 30}, true},
        {"the employer-for-whom decides, wrong", report(3, "2300229", "1", true), persons, {10, 20, 30}, true},
        {"the employer-for-whom decides, valid", report(3, "1", "2300229", true), persons, {}, false},
        {"wrong code, no blocks", report(1, "1", std::nullopt, false), {{2, personWith(502, "1", {})}}, {}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto results = Efs_Ensi_1_2_Validator(info(), row.report, row.persons, okogu).validate();
        ASSERT_EQ(!results.empty(), row.result);
        Lines lines;
        if (!results.empty()) {
            EXPECT_EQ(results.front()->errorType, SectionInvalidCause::All_GOS_IN_REPORT);
            for (const auto& e : *results.front()->errors) lines.push_back(lineOf(e));
        }
        EXPECT_EQ(lines, row.reported);
        if (lines.size() == 3) {
            const auto& errors = *results.front()->errors;
            EXPECT_EQ(errors[0].personId, 501);
            EXPECT_EQ(errors[0].objectName, "СНИЛС, ФИО");
            EXPECT_EQ(errors[2].objectName, "ФИО");  // a person without insurance number
        }
    }
}

// Follows the code sets through one dictionary update. The sets are compared as pointers to see
// whether they were rebuilt, and by content to see whether they still hold the same codes.
TEST(EnsiCodeCache, OneSetPerDictionarySnapshot) {
    mirt::testing::DictionaryCacheStack stack{{}, true};
    mirt::dictionaries::MdmOfflineConfiguration::mdmCacheInitializer(stack.cache).afterSingletonsInstantiated();
    EnsiCodeCache cache(stack.cache);
    const auto first = cache.current();
    EXPECT_EQ(cache.current().okved, first.okved);  // the same snapshot: the same set
    EXPECT_TRUE(first.okved->count("86.10"));
    EXPECT_TRUE(first.okz->count("2264.7"));
    // The short form has no entry of its own, so an exact lookup of 2264 fails.
    EXPECT_FALSE(first.okz->count("2264"));
    EXPECT_TRUE(first.oksm->count("643"));
    EXPECT_TRUE(first.okogu->count("2300229"));
    EXPECT_FALSE(EnsiCodeLists::usable(first.profemstatemunicins));  // the embedded list is empty
    // Without a successful update there would be no new snapshot, and the pointer comparison below
    // would mean nothing.
    ASSERT_TRUE(stack.cache.updateCache());
    const auto second = cache.current();
    EXPECT_NE(second.okved, first.okved);  // a new snapshot: a new set, the old one still readable
    EXPECT_EQ(*second.okved, *first.okved);
}

}  // namespace
