// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include "rules/framework/RuleTestSupport.h"
#include "rules/header/Efs1HeadAndPersonValidators.h"
#include "rules/header/Efs1RepeatedRecordValidators.h"
#include "rules/header/Efs1TitlePageValidators.h"

namespace {

using namespace rule_test;
using namespace mirt::rules::header;
using mirt::model::make;
using mirt::model::Ref;
using mirt::rules::framework::ObjectIds;
using mirt::rules::framework::SectionInvalidCause;
using mirt::values::makeDate;

// Sets the two parts the code rules read, the count of persons and the employer; the rest of the
// report stays empty.
Ref<mirt::model::Efs1> report(std::optional<std::int32_t> szpgos, mirt::model::InsurerEfs employer) {
    mirt::model::Efs1 r;
    r.quantityPersonSzpgos = szpgos;
    r.employer = make<mirt::model::InsurerEfs>(employer);
    return make<mirt::model::Efs1>(r);
}

// The codes are demanded once the count is above zero. With zero or no count the rules give no
// result (-1), which is not the same as a passed check (0).
TEST(Efs1ClassifierCodes, DemandedOnlyWithPublicServicePay) {
    const mirt::model::InsurerEfs none{};
    // Present but empty texts satisfy these rules, as they test whether a code is stated and not
    // what it holds.
    const mirt::model::InsurerEfs emptyTexts{.okfs = "", .okogu = "", .okpo = ""};
    const struct {
        const char* name;
        std::optional<std::int32_t> szpgos;
        mirt::model::InsurerEfs employer;
        int errors;  // each of 1.1.1, 1.1.2, 1.1.3
    } rows[] = {
        {"no public-service pay", 0, none, -1},
        {"count absent", std::nullopt, none, -1},
        {"public-service pay, no codes", 2, none, 1},
        {"empty codes count as stated", 1, emptyTexts, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto efs1 = report(row.szpgos, row.employer);
        const auto object = vo(efs1->employer, 12);
        // The three rules get the same employer and report, so one row gives the expected count
        // for each of them.
        const ValidationResults results[] = {Efs1_1_1_Validator(info(), object, efs1).validate(),
                                             Efs1_1_2_Validator(info(), object, efs1).validate(),
                                             Efs1_1_3_Validator(info(), object, efs1).validate()};
        for (const auto& r : results) {
            EXPECT_EQ(errorCount(r), row.errors);
            if (row.errors == 1) {
                EXPECT_EQ(lineOf(r.front()->errors->front()), 12);
            }
        }
    }
}

// Both ends belong to the range. With today fixed at 19 December 2026 the 20th passes and the 21st
// fails; at the lower end 1 January 2023 passes and the day before fails.
TEST(Efs1FillingDate, FromTheFirstOf2023ToTomorrowInMoscow) {
    const auto today = makeDate(2026, 12, 19);
    const struct {
        const char* name;
        LocalDate date;
        int errors;
    } rows[] = {
        {"tomorrow", makeDate(2026, 12, 20), 0},
        {"the day after tomorrow", makeDate(2026, 12, 21), 1},
        {"first day of 2023", makeDate(2023, 1, 1), 0},
        {"last day of 2022", makeDate(2022, 12, 31), 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The fixed day replaces the clock, so the upper end does not move with the day of the
        // run. The code 50 given to info must come back in the error.
        Efs1_1_4_Validator rule(info("ВС.ЕФС-1.1.4", 50), vo(row.date, 5), [&] { return today; });
        const auto results = rule.validate();
        EXPECT_EQ(errorCount(results), row.errors);
        if (row.errors) {
            EXPECT_EQ(results.front()->errors->front().resultCode, 50);
        }
    }
}

// One filled part is enough for the report to pass: a count above zero, a list or block in section
// 1, or the contributions section.
TEST(Efs1SomethingFilled, AnyCountSectionOrBlock) {
    const auto section = [](bool dsv, bool dnp) {
        mirt::model::SzvEfs s;
        // The list is present but has no entries, and the "payment records" row still passes: for
        // this part presence decides, not the number of entries.
        if (dsv) s.dsvList = std::vector<Ref<mirt::model::DsvEfs>>{};
        if (dnp) s.dnpEfs = make<mirt::model::DnpEfs>();
        return make<mirt::model::SzvEfs>(s);
    };
    mirt::model::Efs1 empty;
    mirt::model::Efs1 td = empty;
    td.quantityPersonTd = 1;
    mirt::model::Efs1 staj = empty;
    staj.quantityPersonStaj = 3;
    mirt::model::Efs1 zero = empty;
    // A count of zero and a section without list or block are both present yet fill nothing, so
    // together they still give the error.
    zero.quantityPersonTd = 0;
    zero.szv = section(false, false);
    mirt::model::Efs1 payments = empty;
    payments.szv = section(true, false);
    mirt::model::Efs1 early = empty;
    early.szv = section(false, true);
    mirt::model::Efs1 contributions = empty;
    // A contributions section with no field set is enough, as its mere presence counts.
    contributions.oss = make<mirt::model::OssEfs>();
    const struct {
        const char* name;
        mirt::model::Efs1 report;
        int errors;
    } rows[] = {
        {"nothing at all", empty, 1},
        {"zero counts, empty section 1", zero, 1},
        {"employment events", td, 0},
        {"service records", staj, 0},
        {"payment records", payments, 0},
        {"early-pension block", early, 0},
        {"contributions section only", contributions, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(errorCount(Efs1_1_7_Validator(info(), vo(make<mirt::model::Efs1>(row.report), 2)).validate()),
                  row.errors);
    }
}

// A twelve-character number without the category code is an error. When the rule does not apply or
// the code is given, it returns no result, so even the correct row expects -1 and not 0.
TEST(Efs1NaturalPersonCategory, TwelveCharacterInnNeedsTheCategoryCode) {
    const struct {
        const char* name;
        std::string inn;
        std::optional<std::string> category;
        int errors;
    } rows[] = {
        {"ten characters", "7700000000", std::nullopt, -1},
        {"twelve characters without code", "770000000000", std::nullopt, 1},
        {"twelve characters with code", "770000000000", "ФЛ", -1},
        {"twelve characters, counted as characters", "77000000000Ж", std::nullopt, 1},
        {"eleven characters in twelve bytes", "7700000000Ж", std::nullopt, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto insurer = make<mirt::model::InsurerEfs>(mirt::model::InsurerEfs{.kodKatStrahFl = row.category});
        const auto results = Efs1_1_14_Validator(info(), vo(row.inn, 9, true), insurer).validate();
        EXPECT_EQ(errorCount(results), row.errors);
        if (row.errors == 1) {
            EXPECT_EQ(lineOf(results.front()->errors->front()), 9);
            // The error concerns the employer, so it has no person id.
            EXPECT_FALSE(results.front()->errors->front().personId);
        }
    }
}

// Blank covers more here than in the rule for event texts: empty text, tabs, line feeds and the
// ideographic space all fail. The no-break space is content in both. A text that is not blank
// gives no result instead of an empty one.
TEST(Efs1HeadParts, BlankIsWhiteSpaceButNotNoBreakSpace) {
    const struct {
        const char* name;
        std::string text;
        int errors;
    } rows[] = {
        {"three spaces", "   ", 1},
        {"empty", "", 1},
        {"tab and line feed", "\t\n", 1},
        {"ideographic space", "\u3000", 1},
        {"no-break spaces", "\u00A0\u00A0", -1},
        {"a surname", "Лебедев", -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(errorCount(Efs1_1_8_Validator(info(), vo(row.text, 4, true)).validate()), row.errors);
    }
}

// A blank surname is no error as long as the name is given, and the patronymic cannot stand in for
// either of them.
TEST(HeadName, SurnameOrNameIsGiven) {
    const struct {
        const char* name;
        mirt::model::HeadInfo head;
        int errors;
    } rows[] = {
        {"both absent", {.headPosition = "Главный врач"}, 1},
        {"blank surname and blank name", {.headSurname = " ", .headName = "  "}, 1},
        {"blank surname, name given", {.headSurname = " ", .headName = "Андрей"}, 0},
        {"patronymic alone", {.headMiddleName = "Викторович"}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto results = Vszl_Fio_1_1_Validator(info(), vo(make<mirt::model::HeadInfo>(row.head), 3)).validate();
        EXPECT_EQ(errorCount(results), row.errors);
        if (row.errors == 1) {
            EXPECT_EQ(results.front()->errorType, SectionInvalidCause::ALL_ZL_IN_REPORT);
            // There is no insured person behind this error, so the label is an empty text, which
            // is present all the same.
            EXPECT_EQ(results.front()->errors->front().objectName, "");
        }
    }
}

// A person needs employment events, a service record or a public-service block. The cases start
// from the common test person and add one part at a time, so a pass can be traced to that part.
TEST(PersonSubsections, AtLeastOneOfTheThree) {
    auto withStaj = [](bool empty) {
        auto p = std::make_shared<mirt::model::PersonInfoEfs>(*person());
        // The list is created even when it is to stay empty. An empty service-record list does not
        // count as filled, unlike the empty payment list in the rule for the whole report.
        p->szvStajList.emplace();
        if (!empty) p->szvStajList->push_back(make<mirt::model::SzvStajEfs>());
        return p;
    };
    auto withTd = std::make_shared<mirt::model::PersonInfoEfs>(*person());
    // The block has no field set; its presence alone satisfies the rule.
    withTd->szvTd = make<mirt::model::SzvTdEfs>();
    auto withGos = std::make_shared<mirt::model::PersonInfoEfs>(*person());
    withGos->szpGosList = std::vector<Ref<mirt::model::SZPGos>>{make<mirt::model::SZPGos>()};
    const struct {
        const char* name;
        std::shared_ptr<mirt::model::PersonInfoEfs> person;
        int errors;
    } rows[] = {
        {"employment events only", withTd, 0},
        {"a service record", withStaj(false), 0},
        {"a public-service block", withGos, 0},
        {"an empty service-record list and nothing else", withStaj(true), 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto results = Efs1_1_9_Validator(info(), vo(row.person, 15)).validate();
        EXPECT_EQ(errorCount(results), row.errors);
        if (row.errors == 1) {
            const auto& e = results.front()->errors->front();
            EXPECT_EQ(results.front()->errorType, SectionInvalidCause::ZL);
            EXPECT_EQ(e.errorType, SectionInvalidCause::ZL);
            EXPECT_EQ(e.personId, 7);
            EXPECT_EQ(e.objectName, "СНИЛС, ФИО");
            EXPECT_EQ(lineOf(e), 15);
        }
    }
}

// The parts of a service record the two rules compare: the reporting year, the type and, if the
// record corrects an earlier one, the corrected year.
struct Record {
    std::string period;
    std::int32_t type;
    std::optional<std::string> corrected;
};

// Numbers the records from 101 in list order and uses the same number as id and as line, which
// lets reported() match an error to its record.
std::vector<ValidationObject> records(const std::vector<Record>& list) {
    std::vector<ValidationObject> out;
    std::int64_t id = 100;
    for (const auto& r : list) {
        mirt::model::SzvStajEfs s;
        s.id = ++id;
        s.reportPeriod = r.period;
        s.stajType = r.type;
        s.correctedPeriod = r.corrected;
        out.push_back(vo(make<mirt::model::SzvStajEfs>(s), id));
    }
    return out;
}

// Ids of the reported records (the line of each error is its record's id).
std::vector<std::int64_t> reported(const ValidationResults& results) {
    std::vector<std::int64_t> ids;
    for (const auto& r : results) {
        EXPECT_EQ(r->errorType, SectionInvalidCause::STAJ);
        for (const auto& e : *r->errors) {
            // Id and line were made equal in records(), so this fails if an error points to the
            // line of one record and names the id of another.
            EXPECT_EQ(e.objectIds, ObjectIds{lineOf(e)});
            ids.push_back(lineOf(e));
        }
    }
    return ids;
}

// The first rule reports records of one year with different types, the second records that agree
// in both year and type. In the group of types 1, 1 and 3 the first reports all three, the second
// just the two of type 1.
TEST(ServiceRecordsOfAPerson, ConflictingTypesAndRepeatedRecords) {
    using Ids = std::vector<std::int64_t>;
    const struct {
        const char* name;
        std::vector<Record> records;
        Ids conflicting;  // 1.1.10
        Ids repeated;     // 1.1.13
    } rows[] = {
        {"a single record", {{"2024", 1, {}}}, {}, {}},
        {"one year, types 1 and 3", {{"2024", 1, {}}, {"2024", 3, {}}}, {101, 102}, {}},
        {"different years", {{"2024", 1, {}}, {"2023", 3, {}}}, {}, {}},
        {"one corrected, the other not: reporting years meet", {{"2024", 3, "2023"}, {"2024", 1, {}}}, {101, 102}, {}},
        {"both corrected, different corrected years", {{"2024", 3, "2022"}, {"2024", 4, "2023"}}, {}, {}},
        {"types 1, 1 and 3", {{"2024", 1, {}}, {"2024", 1, {}}, {"2024", 3, {}}}, {101, 102, 103}, {101, 102}},
        {"three of one year and type", {{"2024", 1, {}}, {"2024", 1, {}}, {"2024", 1, {}}}, {}, {101, 102, 103}},
        {"one year, types 1 and 2", {{"2024", 1, {}}, {"2024", 2, {}}}, {101, 102}, {}},
        {"own corrected year keys the group", {{"2024", 3, "2023"}, {"2023", 3, {}}}, {}, {101, 102}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto list = records(row.records);
        // Both rules run on the same list, so a row also shows that what one reports is not
        // reported by the other unless it breaks both.
        const auto conflicting = Efs1_1_10_Validator(info(), list, person()).validate();
        const auto repeated = Efs1_1_13_Validator(info(), list, person()).validate();
        EXPECT_EQ(reported(conflicting), row.conflicting);
        EXPECT_EQ(reported(repeated), row.repeated);
        EXPECT_EQ(conflicting.empty(), row.conflicting.empty());  // no result at all without an error
        EXPECT_EQ(repeated.empty(), row.repeated.empty());
    }
}

}  // namespace
