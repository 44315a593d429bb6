#include <gtest/gtest.h>

#include "rules/staj/StajRuleTestSupport.h"
#include "rules/staj/SzvStajRecordValidators.h"

namespace {

using namespace staj_test;
using namespace mirt::rules::staj;
using mirt::model::DnpEfs;
using mirt::model::Efs1;

// A constant pointer to the date function, short enough for the tables; the arguments are year,
// month and day.
constexpr auto d = makeDate;
// Plays the part of today. The rules receive the function itself as their clock, so the verdicts
// do not depend on the day the tests run.
LocalDate midJune2025() { return makeDate(2025, 6, 15); }

// The record rules over one record object at line 10.
ValidationResults runRecordRule(const std::string& rule, const Ref<SzvStajEfs>& r) {
    const auto object = vo(r, 10);
    if (rule == "1.1") return Efs_szvStaj_1_1_Validator(info(), object, person(), 55).validate();
    if (rule == "1.2") return Efs_szvStaj_1_2_Validator(info(), object, person(), 55).validate();
    if (rule == "1.4") return Efs_szvStaj_1_4_Validator(info(), object, person(), 55).validate();
    if (rule == "1.37") return Efs_szvStaj_1_37_Validator(info(), object, person(), 55).validate();
    if (rule == "1.38") return Efs_szvStaj_1_38_Validator(info(), object, person(), 55).validate();
    if (rule == "1.45") return Efs_szvStaj_1_45_Validator(info(), object, person(), 55).validate();
    // Rules 1.48 and 1.49 measure a year against the current one, so they take the clock as a
    // further argument.
    if (rule == "1.48") return Efs_szvStaj_1_48_Validator(info(), object, person(), 55, midJune2025).validate();
    if (rule == "1.49") return Efs_szvStaj_1_49_Validator(info(), object, person(), 55, midJune2025).validate();
    // A mistyped rule number must fail here, otherwise the empty result could pass for a rule that
    // gave no verdict.
    ADD_FAILURE() << rule;
    return {};
}

// For results that must hold exactly one error. A failed ASSERT leaves just this function, so the
// caller's loop goes on with its next row, while r[0] is not touched when the count is wrong.
void expectRecordSection(const ValidationResults& r, const std::string& name) {
    ASSERT_EQ(outcome(r), 1) << name;
    EXPECT_EQ(r[0]->errorType, SectionInvalidCause::STAJ) << name;
    EXPECT_EQ(r[0]->errors->at(0).objectIds, ObjectIds{55}) << name;
    EXPECT_EQ(lineOf(r[0]->errors->at(0)), 10) << name;
    EXPECT_FALSE(r[0]->errors->at(0).expectedValue) << name;
}

// Rule 1.1 tests types 3 and 4 for a corrected year, and 1.2 tests types 1, 2 and 5 for its
// absence. Rule 1.45 wants a period, but gives no verdict for type 4 or for a record without a
// type.
TEST(SzvStajRecordRules, TypeAgainstCorrectedYearPresenceAndCurrentYear) {
    const struct {
        const char* rule;
        std::optional<int> type;
        const char* year;
        // Where it is given for type 5, rule 1.48 goes by this year and not by the report year.
        // Next year is the last one allowed: with today in 2025, 2025 / 2026 passes and 2025 /
        // 2027 fails.
        std::optional<std::string> corrected;
        bool periods;
        // For 1.49 the limit is the current year: type 1 passes with 2025 and fails with 2026,
        // while types 3 and 5 get no verdict even with 2030.
        int expected;
    } rows[] = {
        {"1.1", 3, "2024", "2023", true, 0},
        {"1.1", 4, "2024", std::nullopt, true, 1},
        {"1.1", 1, "2024", std::nullopt, true, -1},
        {"1.2", 3, "2024", "2023", true, -1},
        {"1.2", 1, "2024", "2023", true, 1},
        {"1.2", 2, "2024", std::nullopt, true, 0},
        {"1.2", 5, "2024", "2023", true, 1},
        {"1.45", 4, "2024", "2023", false, -1},
        {"1.45", 1, "2024", std::nullopt, false, 1},
        {"1.45", 3, "2024", "2023", true, 0},
        {"1.45", std::nullopt, "2024", std::nullopt, false, -1},
        // today is 15.06.2025
        {"1.48", 5, "2026", std::nullopt, true, 0},
        {"1.48", 5, "2027", std::nullopt, true, 1},
        {"1.48", 5, "2025", "2027", true, 1},
        {"1.48", 5, "2025", "2026", true, 0},
        {"1.48", 1, "2030", std::nullopt, true, -1},
        {"1.49", 1, "2025", std::nullopt, true, 0},
        {"1.49", 1, "2026", std::nullopt, true, 1},
        {"1.49", 2, "2026", std::nullopt, true, 1},
        {"1.49", 3, "2030", "2023", true, -1},
        {"1.49", 5, "2030", std::nullopt, true, -1},
    };
    for (const auto& row : rows) {
        const std::string name = std::string(row.rule) + " Тип " + (row.type ? std::to_string(*row.type) : "-") + " " +
                                 row.year + " / " + row.corrected.value_or("-");
        std::vector<Ref<Efs1ExperiencePeriod>> periods;
        if (row.periods) periods.push_back(period(d(2024, 1, 1), d(2024, 3, 31)));
        const auto r = runRecordRule(row.rule, record(row.type, row.year, periods, row.corrected));
        // A row with an error has its section, id and line checked as well as the count; for 0 and
        // -1 there is no error to look into.
        if (row.expected == 1)
            expectRecordSection(r, name);
        else
            EXPECT_EQ(outcome(r), row.expected) << name;
    }
}

// Rule 1.3 keeps the periods of a type 2 record between 1 January of the given year and today,
// both days included. With 2024 and 15 June 2025 as today, an end on 15 June passes, while an end
// on 16 June or a start on 31 December 2023 fails. A period that breaks both bounds counts once.
TEST(SzvStajRecordRules, PensionRecordPeriodsBetweenTheYearStartAndToday) {
    const auto t = [](LocalDate at, LocalDate to) { return vo(make<TimePeriod>(TimePeriod{at, to}), 0); };
    const struct {
        const char* name;
        int type;
        std::vector<ValidationObject> periods;
        std::vector<std::int64_t> errorLines;
        int expected;
    } rows[] = {
        {"from 1 January to today", 2, {t(d(2024, 1, 1), d(2025, 6, 15))}, {}, 0},
        {"starts on 31 December before", 2, {t(d(2023, 12, 31), d(2024, 2, 1))}, {0}, 1},
        {"ends tomorrow", 2, {t(d(2024, 1, 1), d(2025, 6, 16))}, {0}, 1},
        {"both bounds broken: one error", 2, {t(d(2023, 1, 1), d(2026, 1, 1))}, {0}, 1},
        {"other types", 1, {t(d(2020, 1, 1), d(2030, 1, 1))}, {}, -1},
        {"no periods", 2, {}, {}, -1},
    };
    for (const auto& row : rows) {
        const auto r =
            Efs_szvStaj_1_3_Validator(info(), row.periods, row.type, std::string("2024"), person(), 55, midJune2025)
                .validate();
        // Has to stop the test on a mismatch, because r[0] is read next.
        ASSERT_EQ(outcome(r), row.expected) << row.name;
        if (row.expected > 0) {
            EXPECT_EQ(r[0]->errorType, SectionInvalidCause::STAJ) << row.name;
        }
    }
    // the first and the third of three periods are wrong: one result, two errors in period order
    std::vector<ValidationObject> three{vo(make<TimePeriod>(TimePeriod{d(2023, 5, 1), d(2024, 2, 1)}), 21),
                                        vo(make<TimePeriod>(TimePeriod{d(2024, 3, 1), d(2024, 4, 1)}), 22),
                                        vo(make<TimePeriod>(TimePeriod{d(2025, 3, 1), d(2025, 7, 1)}), 23)};
    const auto r =
        Efs_szvStaj_1_3_Validator(info(), three, 2, std::string("2024"), person(), 55, midJune2025).validate();
    ASSERT_EQ(outcome(r), 2);
    // Both errors sit in r[0], each with the line of its own period, whereas rule 1.4 points at
    // the line of the record.
    EXPECT_EQ(lineOf(r[0]->errors->at(0)), 21);
    EXPECT_EQ(lineOf(r[0]->errors->at(1)), 23);
    EXPECT_EQ(r[0]->errors->at(1).objectIds, ObjectIds{55});
}

// Rule 1.4 picks the year by type: the report year for types 1, 2 and 5, the corrected year for
// type 3. A type 3 or 4 record without a corrected year has nothing to be measured against and
// gives -1, not an error.
TEST(SzvStajRecordRules, PeriodsInsideTheYearChosenByTheType) {
    const struct {
        const char* name;
        int type;
        const char* year;
        std::optional<std::string> corrected;
        // One period outside the year is enough: 1 November 2025 to 15 January 2026 breaks a 2025
        // record although February to March fits. The record still gets a single error.
        std::vector<Ref<Efs1ExperiencePeriod>> periods;
        int expected;
    } rows[] = {
        {"initial, inside the year", 1, "2025", std::nullopt, {period(d(2025, 1, 1), d(2025, 12, 31))}, 0},
        {"initial, second period runs into the next year",
         1,
         "2025",
         std::nullopt,
         {period(d(2025, 2, 1), d(2025, 3, 31)), period(d(2025, 11, 1), d(2026, 1, 15))},
         1},
        {"pension record starting the year before",
         2,
         "2024",
         std::nullopt,
         {period(d(2023, 12, 31), d(2024, 1, 31))},
         1},
        {"corrective record in its corrected year", 3, "2024", "2023", {period(d(2023, 1, 1), d(2023, 12, 31))}, 0},
        {"corrective record without a corrected year",
         3,
         "2024",
         std::nullopt,
         {period(d(2023, 1, 1), d(2023, 12, 31))},
         -1},
        {"cancelling record without a corrected year",
         4,
         "2024",
         std::nullopt,
         {period(d(2024, 1, 1), d(2024, 2, 1))},
         -1},
        {"contribution-payment record", 5, "2024", std::nullopt, {period(d(2025, 1, 1), d(2025, 2, 1))}, 1},
        {"no periods", 1, "2025", std::nullopt, {}, -1},
    };
    for (const auto& row : rows) {
        const auto r = runRecordRule("1.4", record(row.type, row.year, row.periods, row.corrected));
        if (row.expected == 1)
            expectRecordSection(r, row.name);
        else
            EXPECT_EQ(outcome(r), row.expected) << row.name;
    }
}

// Rule 1.37 takes the periods in list order and fails when one starts before the previous one has
// ended; a shared day is allowed. Rule 1.38 fails when the summed lengths exceed the span from the
// first start to the last end. A length is end minus start, so 1 to 10 January counts 9 and a
// single day counts 0.
TEST(SzvStajRecordRules, PeriodSequenceAndSummedDays) {
    const struct {
        const char* name;
        // The list is not sorted first. July to December followed by January to June has a span
        // from 1 July back to 30 June, -1, so the 364 summed days are too many.
        std::vector<Ref<Efs1ExperiencePeriod>> periods;
        // Periods with a ДОГОВОР, ЗГД or ЗМД line are dropped before the comparison, while ДЕТИ
        // keeps its period. With fewer than two left there is no pair to compare, hence -1.
        int sequence;  // 1.37
        // A single remaining period still gets a verdict, and equality passes: the whole of 2024
        // is 365 of 365. Nothing left gives -1.
        int duration;  // 1.38
    } rows[] = {
        {"no periods", {}, -1, -1},
        {"every period excluded by ДОГОВОР", {period(d(2024, 1, 1), d(2024, 2, 1), {{.add = "ДОГОВОР"}})}, -1, -1},
        {"one period", {period(d(2024, 1, 1), d(2024, 12, 31))}, -1, 0},
        {"halves of the leap year 2024: 181 + 183 = 364 of 365",
         {period(d(2024, 1, 1), d(2024, 6, 30)), period(d(2024, 7, 1), d(2024, 12, 31))},
         0,
         0},
        {"shared boundary day: 9 + 10 = 19 of 19",
         {period(d(2024, 1, 1), d(2024, 1, 10)), period(d(2024, 1, 10), d(2024, 1, 20))},
         0,
         0},
        {"overlap of a month: 90 + 91 = 181 of 151",
         {period(d(2024, 1, 1), d(2024, 3, 31)), period(d(2024, 3, 1), d(2024, 5, 31))},
         1,
         1},
        {"one day twice", {period(d(2024, 1, 5), d(2024, 1, 5)), period(d(2024, 1, 5), d(2024, 1, 5))}, 0, 0},
        {"reverse order: span -1",
         {period(d(2024, 7, 1), d(2024, 12, 31)), period(d(2024, 1, 1), d(2024, 6, 30))},
         1,
         1},
        {"February of a leap year and March: 28 + 30 = 58 of 59",
         {period(d(2024, 2, 1), d(2024, 2, 29)), period(d(2024, 3, 1), d(2024, 3, 31))},
         0,
         0},
        {"February 2023 runs into 1 March, March starts on it",
         {period(d(2023, 2, 1), d(2023, 3, 1)), period(d(2023, 3, 1), d(2023, 3, 31))},
         0,
         0},
        {"excluded middle period: the outer ones are compared",
         {period(d(2024, 1, 1), d(2024, 3, 31)), period(d(2024, 2, 1), d(2024, 2, 28), {{.add = "ДОГОВОР"}}),
          period(d(2024, 3, 15), d(2024, 4, 30))},
         1,
         1},
        {"excluded middle period between clean neighbours",
         {period(d(2024, 1, 1), d(2024, 1, 31)), period(d(2024, 1, 10), d(2024, 12, 31), {{.add = "ЗГД"}}),
          period(d(2024, 2, 1), d(2024, 2, 28))},
         0,
         0},
        {"a ЗМД line beside a plain one removes its period",
         {period(d(2024, 1, 1), d(2024, 6, 30), {{.add = "ЗМД"}, {.tu = "МКС"}}),
          period(d(2024, 1, 1), d(2024, 6, 30))},
         -1,
         0},
        {"ДЕТИ keeps its period",
         {period(d(2024, 1, 1), d(2024, 6, 30), {{.add = "ДЕТИ"}}), period(d(2024, 1, 1), d(2024, 6, 30))},
         1,
         1},
    };
    for (const auto& row : rows) {
        const auto r = record(1, "2024", row.periods);
        // Both rules run on the same record, which shows where they part: one period is -1 for the
        // sequence but 0 for the days.
        for (const auto& [rule, expected] : {std::pair{"1.37", row.sequence}, std::pair{"1.38", row.duration}}) {
            const auto out = runRecordRule(rule, r);
            const std::string name = std::string(rule) + ": " + row.name;
            if (expected == 1)
                expectRecordSection(out, name);
            else
                EXPECT_EQ(outcome(out), expected) << name;
        }
    }
    using P = std::vector<Ref<Efs1ExperiencePeriod>>;
    // 364 and not 365, because the last day itself is not counted.
    EXPECT_EQ(
        Efs_szvStaj_1_38_Validator::getDifferenceBetweenLastAndFirstDay(P{period(d(2023, 1, 1), d(2023, 12, 31))}),
        364);
    // The second period lies inside the first and is still added in full: 365 for the leap year,
    // then 2 from 28 February over the 29th to 1 March.
    EXPECT_EQ(Efs_szvStaj_1_38_Validator::sumTotalDaysOfWork(
                  P{period(d(2024, 1, 1), d(2024, 12, 31)), period(d(2024, 2, 28), d(2024, 3, 1))}),
              365 + 2);
}

// Rule 1.43 applies to a type 1 record with a ВЛ or ОУТ value in its periods, and wants a ДНП
// block of type 1 or 2 for the same year. Rules 1.44 and 1.46 follow with cases of their own.
TEST(SzvStajRecordRules, EarlyPensionBlockFillingDateAndReportYear) {
    const auto withVl = [](const char* year) {
        return record(1, year, {period(d(2025, 1, 1), d(2025, 3, 1), {{.vl = "27-ГД", .share = "1"}})});
    };
    const auto dnp = [](int type, const char* year) {
        return make<DnpEfs>(DnpEfs{.dnpType = type, .reportPeriodDnp = std::string(year)});
    };
    const struct {
        const char* name;
        Ref<SzvStajEfs> record;
        // A null block is an error for a record the rule covers, but gives -1 for one it does not,
        // such as a corrective record with ОУТ.
        Ref<DnpEfs> dnp;
        int expected;
    } rows[] = {
        {"ВЛ with ДНП Тип 1 of the same year", withVl("2025"), dnp(1, "2025"), 0},
        {"ДНП Тип 2", withVl("2025"), dnp(2, "2025"), 0},
        {"ДНП Тип 3", withVl("2025"), dnp(3, "2025"), 1},
        {"no ДНП block", withVl("2025"), nullptr, 1},
        {"ДНП of another year", withVl("2025"), dnp(1, "2024"), 1},
        {"ОУТ makes it apply too", record(1, "2025", {period(d(2025, 1, 1), d(2025, 3, 1), {{.out = "27-1"}})}),
         nullptr, 1},
        {"only ТУ, ИС and ДопСведенияИС",
         record(1, "2025", {period(d(2025, 1, 1), d(2025, 3, 1), {{.ground = "СЕЗОН", .tu = "МКС", .add = "ДЕТИ"}})}),
         nullptr, -1},
        {"corrective record with ОУТ",
         record(3, "2025", {period(d(2025, 1, 1), d(2025, 3, 1), {{.out = "27-1"}})}, "2024"), nullptr, -1},
        {"initial record without periods", record(1, "2025"), nullptr, -1},
    };
    for (const auto& row : rows) {
        const auto r = Efs_szvStaj_1_43_Validator(info(), vo(row.record, 10), row.dnp, person(), 55).validate();
        if (row.expected == 1)
            expectRecordSection(r, row.name);
        else
            EXPECT_EQ(outcome(r), row.expected) << row.name;
    }

    // Rule 1.44 takes the filling date from this root, so no other field is set.
    Efs1 root;
    root.fillingDate = d(2025, 1, 15);
    const auto efs1 = make<Efs1>(root);
    // A period may end on the filling date, 15 January, but not on the 16th. In the failing row
    // the first period is in order and the second alone causes the error.
    const struct {
        const char* name;
        Ref<SzvStajEfs> record;
        int expected;
    } filling[] = {
        {"ends on the filling date", record(1, "2025", {period(d(2025, 1, 1), d(2025, 1, 15))}), 0},
        {"ends the day after",
         record(1, "2025", {period(d(2025, 1, 1), d(2025, 1, 2)), period(d(2025, 1, 3), d(2025, 1, 16))}), 1},
        {"no periods", record(1, "2025"), -1},
    };
    for (const auto& row : filling) {
        const auto r = Efs_szvStaj_1_44_Validator(info("К", 20), vo(row.record, 10), efs1, person()).validate();
        ASSERT_EQ(outcome(r), row.expected) << row.name;
        if (row.expected == 1) {
            // This rule is given no object id and reports an error outside any section, with the
            // 20 passed to info as its code, so expectRecordSection does not fit it.
            EXPECT_FALSE(r[0]->isSection()) << row.name;
            EXPECT_EQ(r[0]->errors->at(0).resultCode, 20) << row.name;
            EXPECT_FALSE(r[0]->errors->at(0).objectIds) << row.name;
        }
    }

    // The boundary lies between 2022, which is an error, and 2023. An accepted year gives -1 here,
    // not 0.
    for (const auto& [year, expected] : {std::pair{"2023", -1}, std::pair{"2030", -1}, std::pair{"2022", 1}}) {
        const auto r = Efs_szvStaj_1_46_Validator(info(), vo(std::string(year), 12, true), person(), 55).validate();
        ASSERT_EQ(outcome(r), expected) << year;
        if (expected == 1) {
            EXPECT_EQ(lineOf(r[0]->errors->at(0)), 12);
        }
    }
}

}  // namespace
