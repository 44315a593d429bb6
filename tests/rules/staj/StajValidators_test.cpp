// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include "rules/framework/RuleTestSupport.h"
#include "rules/generic/StajEntryValidators.h"
#include "rules/generic/StajPeriodValidators.h"

namespace {

using namespace rule_test;
using namespace mirt::rules::generic;
using mirt::model::Efs1ExperienceInfo;
using mirt::model::Efs1ExperiencePeriod;
using mirt::model::make;
using mirt::model::Out;
using mirt::model::OutType;
using mirt::model::Ref;
using mirt::model::TimePeriod;
using mirt::values::Decimal;
using mirt::values::makeDate;
using namespace mirt::model;
using mirt::rules::framework::ObjectIds;
using mirt::rules::framework::SectionInvalidCause;

// An entry built from short codes; empty text leaves the block out.
struct E {
    // "-" gives the block without its code, as opposed to an empty text. For add there is no such
    // case: any text is looked up as a code.
    std::string out, ground, tu, vl, add;
    std::optional<int> months, days;
};

// A block is built when its text is not empty. For ИС, months or days are enough as well, so
// {.days = 1} gives an ИС block with a calendar part and no ground.
Ref<Efs1ExperienceInfo> entry(const E& e) {
    Efs1ExperienceInfo x;
    if (!e.out.empty())
        x.out = make<Out>(Out{.outType = e.out == "-" ? std::nullopt : OutType::getOutTypeByString(e.out)});
    if (!e.ground.empty() || e.months || e.days) {
        Is is;
        if (!e.ground.empty() && e.ground != "-") is.groundIsType = GroundIsType::getByString(e.ground);
        // The calendar part is made when either number is given, and the other one stays unset
        // rather than becoming zero.
        if (e.months || e.days)
            is.periodCalendarUnder12 = make<PeriodCalendarUnder12>(PeriodCalendarUnder12{e.months, e.days});
        x.is = make<Is>(is);
    }
    if (!e.tu.empty())
        x.tu = make<Tu>(Tu{.basisTuType = e.tu == "-" ? std::nullopt : BasisTuType::getBasisTuTypeByString(e.tu)});
    if (!e.vl.empty())
        x.vForDnp =
            make<VlForDnp>(VlForDnp{.vlForDnpType = e.vl == "-" ? std::nullopt : VlForDnpType::getByStringCode(e.vl)});
    if (!e.add.empty()) x.additionalIsType = AdditionalIsType::getByCode(e.add);
    return make<Efs1ExperienceInfo>(x);
}

std::vector<ValidationObject> entries(const std::vector<E>& list) {
    std::vector<ValidationObject> out;
    std::int64_t line = 100;
    for (const auto& e : list) out.push_back(vo(entry(e), ++line));
    return out;
}

// In these rules the first entry decides whether the rule applies, and the later ones are then
// judged against a table of accepted codes. A first entry that does not qualify gives no result,
// whatever follows it.
TEST(CodeTableRules, FifteenToNineteen) {
    struct Row {
        const char* name;
        // The last digit of the rule number, from 1.15 to 1.19, used by the switch below.
        char rule;
        std::vector<E> list;
        // In "1.15 two errors" the first entry opens the rule, then 27-4 is not accepted and РКС
        // comes without an ОУТ code, giving 2. Later entries with just СЕЛО are set aside; when
        // nothing else remains the outcome is -1, not 0. The tables differ: 27-6 is rejected by
        // 1.15 and accepted by 1.17.
        int errors;
    };
    const Row rows[] = {
        {"single entry", '5', {{.out = "27-ОС"}}, -1},
        {"1.15 first with ИС ground: not applied", '5', {{.out = "27-ОС", .ground = "СЕЗОН"}, {.out = "27-4"}}, -1},
        {"1.15 two errors", '5', {{.out = "27-ОС"}, {.out = "27-4"}, {.tu = "РКС"}}, 2},
        {"1.15 later entries all СЕЛО: empty", '5', {{.out = "27-ОС"}, {.tu = "СЕЛО"}}, -1},
        {"1.15 accepts 27-1", '5', {{.out = "27-ОС"}, {.out = "27-1"}}, 0},
        {"1.15 rejects 27-6", '5', {{.out = "27-ОС"}, {.out = "27-6"}}, 1},
        {"1.16 first with ОУТ code: not applied", '6', {{.out = "27-1", .ground = "УИК104"}, {.out = "27-4"}}, -1},
        {"1.16 applies", '6', {{.ground = "УИК104"}, {.out = "27-9"}}, 1},
        {"1.17 accepts 27-6 and 27-9", '7', {{.ground = "СЕЗОН"}, {.out = "27-6"}, {.out = "27-9"}}, 0},
        {"1.17 first entry's own code not judged",
         '7',
         {{.out = "-", .ground = "СЕЗОН", .tu = "СЕЛО"}, {.out = "27-7"}},
         0},
        {"1.19 later without ВЛ passes", '9', {{.vl = "РЕАКТИВН"}, {.out = "27-1"}, {.vl = "НОРМСП"}}, 0},
        {"1.19 later ground outside the table", '9', {{.vl = "РЕАКТИВН"}, {.vl = "27-15"}}, 1},
        {"1.19 first outside the table: not applied", '9', {{.vl = "27-15"}, {.vl = "27-15"}}, -1},
    };
    for (const auto& row : rows) {
        auto list = entries(row.list);
        ValidationResults r;
        switch (row.rule) {
            case '5':
                r = VszlStag15Validator{info(), person(), list, ObjectIds{9}}.validate();
                break;
            case '6':
                r = VszlStag16Validator{info(), person(), list, ObjectIds{9}}.validate();
                break;
            case '7':
                r = VszlStag17Validator{info(), person(), list, ObjectIds{9}}.validate();
                break;
            // Carries '9'. A mistyped digit would also land here. This rule takes no object ids,
            // which is why its results are checked separately below.
            default:
                r = VszlStag19Validator{info(), person(), list}.validate();
                break;
        }
        ASSERT_EQ(errorCount(r), row.errors) << row.name;
        if (row.errors > 0 && row.rule != '9') {
            EXPECT_EQ(r[0]->errorType, SectionInvalidCause::STAJ) << row.name;
            EXPECT_EQ(r[0]->errors->at(0).objectIds, ObjectIds{9}) << row.name;
            EXPECT_EQ(lineOf(r[0]->errors->at(0)), 102) << row.name;
        }
        // The 1.19 rule reports a result that is not a section, so there is no section type or id
        // to compare.
        if (row.errors > 0 && row.rule == '9') {
            EXPECT_FALSE(r[0]->isSection());
        }
    }
}

// The entry list is created even when no entries are given, so the period has a present but empty
// list, not an absent one.
Ref<Efs1ExperiencePeriod> period(LocalDate at, LocalDate to, std::vector<E> list = {}) {
    Efs1ExperiencePeriod p;
    p.timePeriod = make<TimePeriod>(TimePeriod{at, to});
    p.experienceInfoList.emplace();
    for (const auto& e : list) p.experienceInfoList->push_back(entry(e));
    return make<Efs1ExperiencePeriod>(p);
}

// A pair of neighbouring periods is judged when at least one of the two carries a code such as
// ДОГОВОР, НЕОПЛДОГ or НЕОПЛАВТ. The error is a later period that starts before the earlier one
// ends; starting on the same day passes. A pair without a code gives 0, a pass, even when the
// periods overlap.
TEST(DateAtVszlStag13, NeighbouringPeriods) {
    struct Row {
        const char* name;
        std::vector<Ref<Efs1ExperiencePeriod>> periods;
        // In the row with three periods both pairs fail: 2023-05-01 lies before 2023-05-31, and
        // 2023-06-01 before 2023-06-30. The middle period has no code, but each of its neighbours
        // brings one.
        int errors;
    };
    const auto d = [](int y, unsigned m, unsigned day) { return makeDate(y, m, day); };
    const Row rows[] = {
        {"no code, overlap ignored", {period(d(2023, 1, 1), d(2023, 5, 31)), period(d(2023, 1, 1), d(2023, 6, 30))}, 0},
        {"code in earlier only",
         {period(d(2023, 1, 1), d(2023, 5, 31), {{.add = "ДОГОВОР"}}), period(d(2023, 5, 20), d(2023, 6, 30))},
         1},
        {"code in later only",
         {period(d(2023, 1, 1), d(2023, 5, 31)), period(d(2023, 5, 30), d(2023, 6, 30), {{.add = "НЕОПЛДОГ"}})},
         1},
        {"start equals end",
         {period(d(2023, 1, 1), d(2023, 5, 31)), period(d(2023, 5, 31), d(2023, 6, 30), {{.add = "НЕОПЛДОГ"}})},
         0},
        {"three periods, two pairs",
         {period(d(2023, 1, 1), d(2023, 5, 31), {{.add = "НЕОПЛАВТ"}}), period(d(2023, 5, 1), d(2023, 6, 30)),
          period(d(2023, 6, 1), d(2023, 7, 31), {{.add = "ДОГОВОР"}})},
         2},
    };
    for (const auto& row : rows) {
        std::vector<VszlStag13ValidationData> data;
        // i is the index of the later period of a pair, so it starts at 1, and n periods give n -
        // 1 pairs. The pair's line number is set to i as well.
        for (std::size_t i = 1; i < row.periods.size(); ++i)
            data.emplace_back(row.periods, i, meta(static_cast<std::int64_t>(i)));
        const auto r = DateAtVszlStag13Validator{info(), person(), std::move(data)}.validate();
        ASSERT_EQ(errorCount(r), row.errors) << row.name;
    }
    std::vector<Ref<Efs1ExperiencePeriod>> pair{period(d(2023, 1, 1), d(2023, 5, 31), {{.add = "ДОГОВОР"}}),
                                                period(d(2023, 5, 20), d(2023, 6, 30))};
    std::vector<VszlStag13ValidationData> data;
    data.emplace_back(pair, 1, meta(1));
    // The data is moved into the rule and not used again, so a further check here would need a new
    // vector.
    const auto r = DateAtVszlStag13Validator{info(), person(), std::move(data)}.validate();
    const auto& e = r[0]->errors->at(0);
    EXPECT_EQ(lineOf(e), 1);  // the earlier period's block
    // The message names the end of the earlier period first and the start of the later one second,
    // both as year-month-day.
    EXPECT_EQ(e.expectedValue,
              "У ЗЛ Период.По предыдущего блока = 2023-05-31, Период. С последующего блока = 2023-05-20");
    // The id comes from the person handed to the rule, not from the periods.
    EXPECT_EQ(e.personId, 7);
}

// Calendar output is added up over the entries that have a ТУ block and compared with the length
// of the period. A month counts as 29 days, and both end dates belong to the period. Without
// calendar output in a ТУ entry there is no result.
TEST(CalendarUnder12, PeriodLengthAndTuEntries) {
    // 1 to 29 January is 29 days with both ends counted, exactly the length of one calendar month
    // under this rule.
    const TimePeriod jan{makeDate(2025, 1, 1), makeDate(2025, 1, 29)};
    struct Row {
        const char* name;
        TimePeriod period;
        std::vector<E> list;
        // One month is 29 days: it fits January's 29 and exceeds the 28 of February 2025. A period
        // of one day has length 1 and holds one day of output. With the end a day before the start
        // the length is 0, so one day is already too much. The 12 months without ТУ would be 348
        // days but are left out, and the 29 days beside them fit.
        int errors;
    };
    const Row rows[] = {
        {"ТУ without calendar: nothing", jan, {{.tu = "РКС"}, {.tu = "МКС"}}, -1},
        {"one month fits 29 days", jan, {{.ground = "-", .tu = "РКС", .months = 1, .days = 0}}, 0},
        {"one month over 28 days",
         {makeDate(2025, 2, 1), makeDate(2025, 2, 28)},
         {{.ground = "-", .tu = "РКС", .months = 1, .days = 0}},
         1},
        {"ТУ entry without ИС fails",
         {makeDate(2025, 1, 1), makeDate(2025, 12, 31)},
         {{.ground = "-", .tu = "РКС", .months = 2, .days = 0}, {.tu = "МКС"}},
         1},
        {"calendar without ТУ not counted",
         jan,
         {{.ground = "-", .months = 12}, {.ground = "-", .tu = "РКС", .days = 29}},
         0},
        {"one-day period", {makeDate(2025, 1, 1), makeDate(2025, 1, 1)}, {{.ground = "-", .tu = "РКС", .days = 1}}, 0},
        {"end before start",
         {makeDate(2025, 1, 2), makeDate(2025, 1, 1)},
         {{.ground = "-", .tu = "РКС", .days = 1}},
         1},
    };
    for (const auto& row : rows) {
        // Built anew for each row, since the entries and the period are constructor arguments. A
        // row with 2 months in a full year stays far below the limit at 58 days and still fails,
        // because its second ТУ entry has no ИС block.
        ExperienceInfoPeriodCalendarUnder12Validator rule{info(), entries(row.list), row.period, person(),
                                                          ObjectIds{4}};
        ASSERT_EQ(errorCount(rule.validate()), row.errors) << row.name;
    }
    // 13 × 29 + 23 = 400 days of output against the 365 days of 2025. The sum chosen here pins
    // down the 29-day month, as the message prints it.
    ExperienceInfoPeriodCalendarUnder12Validator rule{
        info(), entries({{.ground = "-", .tu = "РКС", .months = 13, .days = 23}}),
        TimePeriod{makeDate(2025, 1, 1), makeDate(2025, 12, 31)}, person(), ObjectIds{4}};
    EXPECT_EQ(rule.validate()[0]->errors->at(0).expectedValue,
              "Должно быть: ИС.ВыработкаКалендарная ≤ (\"СтажевыйПериод.Период.По\" - \"СтажевыйПериод.Период.С\"); "
              "у ЗЛ ИС.ВыработкаКалендарная = 400, \"СтажевыйПериод.Период.По\" = 2025-12-31, "
              "\"СтажевыйПериод.Период.С\" = 2025-01-01");
}

// Three calendar rules in turn. The first depends on the ground, the second walks a map of
// persons, and the third compares the dates of periods.
TEST(CalendarRules, Vk11Vk12AndStaj123) {
    // ВСЗЛ.ВК.1.2
    auto cal = [](std::optional<int> m, std::optional<int> d) {
        return vo(make<PeriodCalendarUnder12>(PeriodCalendarUnder12{m, d}), 6);
    };
    // One positive number is enough, so five days make up for zero months.
    EXPECT_EQ(
        errorCount(NotEmptyCalendarWhenUIK104Validator{info(), cal(0, 5), person(), GroundIsType::UIK104}.validate()),
        0);
    // Zeros are no finding for another ground or for none, as the next check shows: the rule
    // applies to УИК104 and otherwise gives no result.
    EXPECT_EQ(
        errorCount(NotEmptyCalendarWhenUIK104Validator{info(), cal(0, 0), person(), GroundIsType::SEZON}.validate()),
        -1);
    EXPECT_EQ(errorCount(NotEmptyCalendarWhenUIK104Validator{info(), cal(0, 0), person(), std::nullopt}.validate()),
              -1);
    // Zero months and absent days fail together, and the message shows the absent number as 0.
    // This text has two spaces before the second ВсеДни, unlike the one of the next rule.
    const auto zero =
        NotEmptyCalendarWhenUIK104Validator{info(), cal(0, std::nullopt), person(), GroundIsType::UIK104}.validate();
    EXPECT_EQ(zero[0]->errors->at(0).expectedValue,
              "Должно быть: ВсеМесяцы > 0 или ВсеДни > 0; у ЗЛ ВсеМесяцы = 0,  ВсеДни = 0");
    // An object without a value but with a line number. For УИК104 a missing calendar block is an
    // error with a text of its own, not a reason to skip the rule.
    const auto missing =
        NotEmptyCalendarWhenUIK104Validator{info(), absent(6), person(), GroundIsType::UIK104}.validate();
    EXPECT_EQ(missing[0]->errors->at(0).expectedValue,
              "Отсутствует или пустой блок \"ЛьготныйСтаж.ИС.ВыработкаКалендарная\"");

    // ВСЗЛ.ВК.1.1
    mirt::model::PositionPersonDataMap map;
    auto data = std::make_shared<mirt::model::Efs1PersonData>();
    data->personId = 3;
    data->snils = "11223344595";
    // The key 10 is the id that the errors carry later. Both calendars under it are zero, so each
    // adds one error.
    data->periodCalendarUnder12[10] = {cal(0, 0), cal(0, 0)};
    map[2] = data;
    // A person without any calendars adds no error and must not disturb the walk over the map.
    map[1] = std::make_shared<mirt::model::Efs1PersonData>();
    const auto r = Vszl_vk_1_1_efs_Validator{info(), map, false}.validate();
    // The errors of all persons gather in one result instead of one result each.
    ASSERT_EQ(r.size(), 1u);
    ASSERT_EQ(r[0]->errors->size(), 2u);
    EXPECT_EQ(r[0]->errors->at(1).objectIds, ObjectIds{10});
    EXPECT_EQ(r[0]->errors->at(0).personId, 3);
    EXPECT_EQ(r[0]->errors->at(0).expectedValue,
              "Должно быть: ВсеМесяцы > 0 или ВсеДни > 0; у ЗЛ ВсеМесяцы = 0, ВсеДни = 0");
    // With the last argument true the same data gives no results at all. The extra parentheses are
    // needed because the preprocessor would split the macro argument at the commas inside the
    // braces.
    EXPECT_TRUE((Vszl_vk_1_1_efs_Validator{info(), map, true}.validate().empty()));

    // ВСЗЛ.СТАЖ.1.23
    std::vector<ValidationObject> periods{vo(period(makeDate(2025, 1, 1), makeDate(2025, 1, 1)), 1),
                                          vo(period(makeDate(2025, 1, 3), makeDate(2025, 1, 2)), 2)};
    const auto s = VszlStag23Validator{info(), person(), periods, ObjectIds{5}}.validate();
    ASSERT_EQ(errorCount(s), 1);
    EXPECT_EQ(lineOf(s[0]->errors->at(0)), 2);
    EXPECT_FALSE(s[0]->errors->at(0).expectedValue);
    // The sound period alone still makes the rule apply, so the outcome is 0 and not -1.
    EXPECT_EQ(errorCount(VszlStag23Validator{info(), person(), {periods[0]}, ObjectIds{5}}.validate()), 0);
}

// Each row is one rule with its input. The checks after the run are the same for all of them: an
// error must be of type STAJ and carry the object id.
TEST(EntryBlockRules, Table) {
    auto periodOf = [](std::vector<E> list) {
        return vo(period(makeDate(2025, 1, 1), makeDate(2025, 2, 1), std::move(list)), 20);
    };
    auto vl = [](VlForDnp v) { return vo(make<VlForDnp>(v), 21); };
    auto calendar = [](std::optional<int> m, std::optional<int> d) {
        return vo(make<PeriodCalendarUnder12>(PeriodCalendarUnder12{m, d}), 22);
    };
    // Typed as an optional because the constructors accept a missing id; the last check of the
    // test passes none.
    const std::optional<std::int64_t> id = 8;
    struct Row {
        const char* name;
        // Building the rule is put off until the loop calls the closure. The closures capture the
        // helpers and the id by reference, so these have to be declared before the table and
        // outlive it.
        std::function<ValidationResults()> run;
        int errors;
    };
    const Row rows[] = {
        {"1.11 РКС СЕЛО РКС",
         [&] {
             // The equal bases are the first and the third, with another between them, so
             // repetition is sought in the whole period and not just between neighbours.
             return BasisTuTypeValidator{info(), periodOf({{.tu = "РКС"}, {.tu = "СЕЛО"}, {.tu = "РКС"}}), person(), id}
                 .validate();
         },
         1},
        {"1.11 РКС thrice: one error",
         [&] {
             // The repetition is reported once for the period, not once per surplus entry.
             return BasisTuTypeValidator{info(), periodOf({{.tu = "РКС"}, {.tu = "РКС"}, {.tu = "РКС"}}), person(), id}
                 .validate();
         },
         1},
        {"1.11 absent bases do not count",
         [&] {
             // A ТУ block without a basis and an entry without ТУ both lack a basis. They are not
             // taken as two equal values, and РКС and МКС differ, so the rule passes.
             return BasisTuTypeValidator{info(), periodOf({{.tu = "РКС"}, {.tu = "-"}, {.out = "27-1"}, {.tu = "МКС"}}),
                                         person(), id}
                 .validate();
         },
         0},
        {"1.11 empty period: nothing",
         [&] {
             // An entry list that is present but empty leaves nothing to compare, which gives no
             // result rather than a pass.
             return BasisTuTypeValidator{info(), periodOf({}), person(), id}.validate();
         },
         -1},
        {"1.13 two 27-15",
         [&] {
             return VlForDnpTypeValidator{info(), periodOf({{.vl = "27-15"}, {.vl = "27-15"}}), person(), id}
                 .validate();
         },
         1},
        {"1.13 equal ТУ, different ВЛ",
         [&] {
             // Only the ВЛ bases are compared here, so the repeated РКС does not matter.
             return VlForDnpTypeValidator{info(), periodOf({{.tu = "РКС", .vl = "27-15"}, {.tu = "РКС", .vl = "ИТС"}}),
                                          person(), id}
                 .validate();
         },
         0},
        {"ТУ.1.3 СЕЛО with coefficient",
         [&] {
             // A coefficient is a finding with СЕЛО. The next two rows keep the value and change
             // the basis: РКС or none takes the input out of the rule.
             return CoefficientGroundValidator{info(), vo(Decimal::parse("1.5")), person(), id, BasisTuType::SELO}
                 .validate();
         },
         1},
        {"ТУ.1.3 РКС with coefficient",
         [&] {
             return CoefficientGroundValidator{info(), vo(Decimal::parse("1.5")), person(), id, BasisTuType::RKS}
                 .validate();
         },
         -1},
        {"ТУ.1.3 no basis",
         [&] {
             return CoefficientGroundValidator{info(), vo(Decimal::parse("1.5")), person(), id, std::nullopt}
                 .validate();
         },
         -1},
        {"ВЛ.1.2 27-15 zeros",
         [&] {
             // With 27-15 at least one of the two numbers must be above zero.
             return NotZeroMonthOrDaysWhenDnpTypeIsCorrectValidator{info(), calendar(0, 0), person(), id,
                                                                    VlForDnpType::CODE_27_15}
                 .validate();
         },
         1},
        {"ВЛ.1.2 27-15 five days",
         [&] {
             return NotZeroMonthOrDaysWhenDnpTypeIsCorrectValidator{info(), calendar(0, 5), person(), id,
                                                                    VlForDnpType::CODE_27_15}
                 .validate();
         },
         0},
        {"ВЛ.1.2 ИТС three months",
         [&] {
             // ИТС is accepted like 27-15, and absent days do no harm beside three months.
             return NotZeroMonthOrDaysWhenDnpTypeIsCorrectValidator{info(), calendar(3, std::nullopt), person(), id,
                                                                    VlForDnpType::ITS}
                 .validate();
         },
         0},
        {"ВЛ.1.2 27-ГД",
         [&] {
             // The numbers are positive, so the error comes from the basis itself: it is not one
             // this rule accepts.
             return NotZeroMonthOrDaysWhenDnpTypeIsCorrectValidator{info(), calendar(3, 3), person(), id,
                                                                    VlForDnpType::CODE_27_GD}
                 .validate();
         },
         1},
        {"ВЛ.1.2 no basis",
         [&] {
             // A missing basis counts as a wrong one and gives an error, whereas ТУ.1.3 gives no
             // result in that case.
             return NotZeroMonthOrDaysWhenDnpTypeIsCorrectValidator{info(), calendar(3, 3), person(), id, std::nullopt}
                 .validate();
         },
         1},
        {"ВЛ.1.1 empty block",
         [&] {
             // The block exists but has no field set, which is what this rule reports. One field,
             // such as the share in the next row, is enough to pass.
             return Efs_Vszl_Vl_1_1_Validator{info(), vl({}), person(), id}.validate();
         },
         1},
        {"ВЛ.1.1 rate share only",
         [&] {
             return Efs_Vszl_Vl_1_1_Validator{info(), vl({.bidShare = Decimal::parse("0.5")}), person(), id}.validate();
         },
         0},
        {"ОУТ.1.1 list position only",
         [&] {
             // The position alone makes the block count as filled even though the type is missing.
             return OutNotEmptyValidator{info(), vo(make<Out>(Out{.listPosition = "1"})), person(), id}.validate();
         },
         0},
        {"ОУТ.1.1 empty",
         [&] {
             return OutNotEmptyValidator{info(), vo(make<Out>(Out{})), person(), id}.validate();
         },
         1},
    };
    for (const auto& row : rows) {
        const auto r = row.run();
        ASSERT_EQ(errorCount(r), row.errors) << row.name;
        if (row.errors > 0) {
            // Reading r[0] relies on the count asserted above: a positive count means a result
            // with at least one error.
            EXPECT_EQ(r[0]->errors->at(0).errorType, SectionInvalidCause::STAJ) << row.name;
            EXPECT_EQ(r[0]->errors->at(0).objectIds, ObjectIds{8}) << row.name;
        }
    }
    // Without an id the error leaves objectIds unset instead of holding a list with an empty
    // value.
    const auto noId = OutNotEmptyValidator{info(), vo(make<Out>(Out{})), person(), std::nullopt}.validate();
    EXPECT_FALSE(noId[0]->errors->at(0).objectIds);
}

TEST(HoursRules, Table) {
    auto hours = [](std::optional<int> h, std::optional<int> m) {
        return vo(make<PeriodInHours>(PeriodInHours{h, m}), 30);
    };
    const std::optional<std::int64_t> id = 8;
    auto diver = GroundIsType(GroundIsType::VODOLAZ);
    // Neither type nor position is set. The diver's row passes with it all the same, so what
    // counts for that rule is that the block is present, not what it holds.
    auto out = make<Out>(Out{});
    struct Row {
        const char* name;
        // The closures hold references to the helpers above, so they must be run before this test
        // function returns, as the loop below does.
        std::function<ValidationResults()> run;
        int errors;
    };
    auto vl = [](VlForDnp v) { return vo(make<VlForDnp>(v), 31); };
    const Row rows[] = {
        {"8760 hours pass",
         [&] {
             // 8760 is 365 × 24, the hours of a common year. The limit itself is allowed, and 8761
             // in the next row is the first value to fail.
             return HoursLess8760Validator{info(), hours(8760, std::nullopt), person(), true, id}.validate();
         },
         0},
        {"8761 hours fail",
         [&] {
             return HoursLess8760Validator{info(), hours(8761, std::nullopt), person(), true, id}.validate();
         },
         1},
        {"minutes only pass",
         [&] {
             // Absent hours do not exceed the limit, so minutes alone pass.
             return HoursLess8760Validator{info(), hours(std::nullopt, 30), person(), true, id}.validate();
         },
         0},
        {"9000 hours 59 minutes: one",
         [&] {
             return HoursLess8760Validator{info(), hours(9000, 59), person(), true, id}.validate();
         },
         1},
        {"0 and 0 fail",
         [&] {
             // The rule asks for a value other than zero in hours or minutes. An absent number
             // counts as zero in the next row, and 15 minutes are enough after that.
             return PeriodInHoursValidator{info(), hours(0, 0), person(), true}.validate();
         },
         1},
        {"absent and 0 fail",
         [&] {
             return PeriodInHoursValidator{info(), hours(std::nullopt, 0), person(), true}.validate();
         },
         1},
        {"0 and 15 pass",
         [&] {
             return PeriodInHoursValidator{info(), hours(0, 15), person(), true}.validate();
         },
         0},
        {"-1 and 0 pass",
         [&] {
             // The comparison is with zero and not with the sign, so -1 hours passes.
             return PeriodInHoursValidator{info(), hours(-1, 0), person(), true}.validate();
         },
         0},
        {"diver with ОУТ",
         [&] {
             // This rule needs both the ВОДОЛАЗ ground and an ОУТ block. The two rows after it
             // take away one of them each, and either loss is an error.
             return PeriodInHoursValidatorWithOutAndGroundIsType{info(), hours(5, 0), person(), true, id, diver, out}
                 .validate();
         },
         0},
        {"diver without ОУТ",
         [&] {
             return PeriodInHoursValidatorWithOutAndGroundIsType{info(), hours(5, 0), person(), true,
                                                                 id,     diver,       nullptr}
                 .validate();
         },
         1},
        {"season with ОУТ",
         [&] {
             return PeriodInHoursValidatorWithOutAndGroundIsType{info(), hours(5, 0),         person(), true,
                                                                 id,     GroundIsType::SEZON, out}
                 .validate();
         },
         1},
        {"ВЛ.1.16 27-15 with share",
         [&] {
             // With 27-15 the block may hold neither a rate share nor hours; either one is an
             // error.
             return VlForDnpPeriodInHoursAndNotBidShareValidator{
                 info(), vl({.vlForDnpType = VlForDnpType::CODE_27_15, .bidShare = Decimal::parse("1")}), person(), id}
                 .validate();
         },
         1},
        {"ВЛ.1.16 27-15 with hours",
         [&] {
             return VlForDnpPeriodInHoursAndNotBidShareValidator{
                 info(),
                 vl({.vlForDnpType = VlForDnpType::CODE_27_15,
                     .periodInHours = make<PeriodInHours>(PeriodInHours{1, 0})}),
                 person(), id}
                 .validate();
         },
         1},
        {"ВЛ.1.16 27-15 with both: one",
         [&] {
             // Share and hours together still make one error, so the rule judges the block as a
             // whole.
             return VlForDnpPeriodInHoursAndNotBidShareValidator{
                 info(),
                 vl({.vlForDnpType = VlForDnpType::CODE_27_15,
                     .bidShare = Decimal::parse("1"),
                     .periodInHours = make<PeriodInHours>(PeriodInHours{1, 0})}),
                 person(), id}
                 .validate();
         },
         1},
        {"ВЛ.1.16 27-15 with neither",
         [&] {
             // Having neither is the correct state, hence a pass and not -1.
             return VlForDnpPeriodInHoursAndNotBidShareValidator{info(), vl({.vlForDnpType = VlForDnpType::CODE_27_15}),
                                                                 person(), id}
                 .validate();
         },
         0},
        {"ВЛ.1.16 ИТС with share",
         [&] {
             // With another basis the same share is no finding, as the rule covers 27-15 and gives
             // no result otherwise.
             return VlForDnpPeriodInHoursAndNotBidShareValidator{
                 info(), vl({.vlForDnpType = VlForDnpType::ITS, .bidShare = Decimal::parse("1")}), person(), id}
                 .validate();
         },
         -1},
    };
    // EXPECT is enough here because the loop does not read the results, so a failed row does not
    // stop the rest.
    for (const auto& row : rows) EXPECT_EQ(errorCount(row.run()), row.errors) << row.name;

    // The same true flag leads to different shapes. This rule returns a plain result whose error
    // has an object name, while HoursLess8760Validator below returns an error of type STAJ.
    const auto vch11 = PeriodInHoursValidator{info(), hours(0, 0), person(), true}.validate();
    EXPECT_FALSE(vch11[0]->isSection());
    EXPECT_EQ(vch11[0]->errors->at(0).objectName, "СНИЛС, ФИО");
    const auto vch15 = HoursLess8760Validator{info(), hours(9000, 0), person(), true, id}.validate();
    EXPECT_EQ(vch15[0]->errors->at(0).errorType, SectionInvalidCause::STAJ);
    // With the flag false the same 9000 hours give a result that is not a section, and the error
    // has no object name.
    const auto plain = HoursLess8760Validator{info(), hours(9000, 0), person(), false, id}.validate();
    EXPECT_FALSE(plain[0]->isSection());
    EXPECT_FALSE(plain[0]->errors->at(0).objectName);
}

}  // namespace
