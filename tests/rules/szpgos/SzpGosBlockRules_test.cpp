// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include "rules/framework/RuleTestSupport.h"
#include "rules/szpgos/Efs_szpGos_1_8_Validator.h"
#include "rules/szpgos/SzpGosPeriodValidators.h"
#include "rules/szpgos/SzpGosValueValidators.h"

namespace {

using namespace rule_test;
using namespace mirt::rules::szpgos;
using mirt::model::make;
using mirt::model::Ref;
using mirt::model::TimePeriod;
using mirt::rules::framework::ObjectIds;
using mirt::rules::framework::SectionInvalidCause;
using mirt::values::makeDate;
using Type = mirt::model::SZPGosTypeEfs;
using Kind = mirt::model::ContractTypeEfs;
using Souz = mirt::model::SouzTypeEfs;
using Decimal = mirt::values::Decimal;

// Makes either month of a block: the one reported on, or the one being corrected or cancelled.
Ref<mirt::model::ReportPeriodEfs> month(int m, const char* y) {
    return make<mirt::model::ReportPeriodEfs>(mirt::model::ReportPeriodEfs{m, std::string(y)});
}

// The contract kind decides how rules 1.9 and 1.10 treat an entry; leaving it out gives a main
// job. Unit, position and qualification stay unset, so the duplicate rule 1.8 is tested with
// fullEntry instead.
Ref<mirt::model::UzzpEfs> entry(LocalDate at, LocalDate to, Kind kind = Kind::MAIN_JOB) {
    mirt::model::UzzpEfs e;
    e.uzzpPeriod = make<TimePeriod>(TimePeriod{at, to});
    e.contract = make<mirt::model::ContractEfs>(
        mirt::model::ContractEfs{kind, mirt::model::ContractTermTypeEfs::EMPLOYMENT_CONTRACT});
    // A single line of code 0, on which rules 1.4 to 1.7 give no verdict.
    e.souzList =
        std::vector<Ref<mirt::model::SouzEfs>>{make<mirt::model::SouzEfs>(mirt::model::SouzEfs{Souz::CODE_0, 0})};
    return make<mirt::model::UzzpEfs>(e);
}

// Left-out arguments give a null cancel period and an empty entry list, the two states that rules
// 1.1, 1.2 and 1.23 look for. The default id 40 is the one the tests also hand to the rules and
// expectGosError expects back.
Ref<mirt::model::SZPGos> block(std::optional<Type> type, Ref<mirt::model::ReportPeriodEfs> report,
                               Ref<mirt::model::ReportPeriodEfs> cancel = nullptr,
                               std::vector<Ref<mirt::model::UzzpEfs>> entries = {}, std::int64_t id = 40) {
    mirt::model::SZPGos b;
    b.id = id;
    b.szpGosType = type;
    b.reportPeriod = std::move(report);
    b.cancelPeriod = std::move(cancel);
    b.uzzpList = std::move(entries);
    return make<mirt::model::SZPGos>(b);
}

// Checks the one section error of a rule on the element of line `line` naming block 40.
void expectGosError(const ValidationResults& r, std::int64_t line, const char* name) {
    // Guards the access to r[0] below. A failure returns from this helper alone, so the calling
    // loop still reaches its other rows.
    ASSERT_EQ(errorCount(r), 1) << name;
    const auto& e = r[0]->errors->at(0);
    // The cause is stored twice, on the result and on the error inside it, and both have to name
    // the same section.
    EXPECT_EQ(r[0]->errorType, SectionInvalidCause::GOS) << name;
    EXPECT_EQ(e.errorType, SectionInvalidCause::GOS) << name;
    EXPECT_EQ(e.objectIds, ObjectIds{40}) << name;
    EXPECT_EQ(lineOf(e), line) << name;
    // Has to agree with person(), which each rule in these tests receives.
    EXPECT_EQ(e.personId, 7) << name;
    EXPECT_FALSE(e.expectedValue) << name;
}

template <class Rule>
ValidationResults runBlock(const Ref<mirt::model::SZPGos>& b) {
    Rule rule{info(), vo(b, 5), person(), std::int64_t{40}};
    return rule.validate();
}

// Rule 1.1 wants a cancel period in corrections and cancels, 1.2 refuses one in a source block,
// and 1.23 wants entries in source and correction blocks. A block without a type gets no verdict
// from the three.
TEST(SzpGosBlockType, CancelPeriodAndEntriesByType) {
    struct Row {
        const char* name;
        Ref<mirt::model::SZPGos> block;
        int rule1_1, rule1_2, rule1_23;  // -1: no result, 0: passes, 1: one error
    };
    const auto entries = std::vector<Ref<mirt::model::UzzpEfs>>{entry(makeDate(2024, 3, 1), makeDate(2024, 3, 31))};
    const Row rows[] = {
        {"correction without КоррОтмПериод", block(Type::CORRECTION, month(5, "2024"), nullptr, entries), 1, -1, 0},
        {"correction with it", block(Type::CORRECTION, month(5, "2024"), month(3, "2024"), entries), 0, -1, 0},
        {"cancel without it and without entries", block(Type::CANCEL, month(5, "2024")), 1, -1, -1},
        {"source with it", block(Type::SOURCE, month(3, "2024"), month(2, "2024"), entries), -1, 1, 0},
        {"source without it", block(Type::SOURCE, month(3, "2024"), nullptr, entries), -1, 0, 0},
        {"source without entries", block(Type::SOURCE, month(3, "2024")), -1, 0, 1},
        {"correction without entries", block(Type::CORRECTION, month(3, "2024"), month(2, "2024")), 0, -1, 1},
        {"no type", block(std::nullopt, month(3, "2024")), -1, -1, -1},
    };
    // All three rules run on each row, which also shows when the others stay silent: a cancel with
    // neither period nor entries is an error for 1.1 alone.
    for (const auto& row : rows) {
        EXPECT_EQ(errorCount(runBlock<Efs_szpGos_1_1_Validator>(row.block)), row.rule1_1) << row.name;
        EXPECT_EQ(errorCount(runBlock<Efs_szpGos_1_2_Validator>(row.block)), row.rule1_2) << row.name;
        EXPECT_EQ(errorCount(runBlock<Efs_szpGos_1_23_Validator>(row.block)), row.rule1_23) << row.name;
    }
    // The rows are picked by position: 0 is the correction without its period, 3 the source block
    // that has one. Inserting a row above either of them shifts these numbers.
    expectGosError(runBlock<Efs_szpGos_1_1_Validator>(rows[0].block), 5, "1.1");
    expectGosError(runBlock<Efs_szpGos_1_2_Validator>(rows[3].block), 5, "1.2");
    // A null block must give no verdict and must not be dereferenced.
    EXPECT_EQ(errorCount(runBlock<Efs_szpGos_1_1_Validator>(nullptr)), -1);
}

// Rule 1.24 compares year and month and leaves the day out: for March 2024, filling on 1 March is
// accepted and on 15 February is an error. The year weighs more than the month, so 10 January 2025
// is accepted and 20 March 2023 is not.
TEST(SzpGosReportPeriod, NotLaterThanTheFillingMonth) {
    struct Row {
        const char* name;
        LocalDate filled;
        // An accepted date is written as -1, not 0, because the rule then has no result to give.
        int errors;
    };
    const Row rows[] = {
        {"filled the month before", makeDate(2024, 2, 15), 1},
        {"first day of the month", makeDate(2024, 3, 1), -1},
        {"last day of the month", makeDate(2024, 3, 31), -1},
        {"next year", makeDate(2025, 1, 10), -1},
        {"same month of the year before", makeDate(2023, 3, 20), 1},
    };
    for (const auto& row : rows) {
        Efs_szpGos_1_24_Validator rule{info(), vo(block(Type::SOURCE, month(3, "2024")), 5), person(), std::int64_t{40},
                                       row.filled};
        const auto r = rule.validate();
        EXPECT_EQ(errorCount(r), row.errors) << row.name;
        if (row.errors == 1) expectGosError(r, 5, row.name);
    }
}

// Equal dates make a valid one-day period, so the start has to be later than the end to fail, as
// with 2 March to 1 March.
TEST(SzpGosEntryPeriod, StartNotAfterEnd) {
    struct Row {
        const char* name;
        LocalDate at, to;
        int errors;
    };
    const Row rows[] = {
        {"one day", makeDate(2024, 3, 1), makeDate(2024, 3, 1), 0},
        {"start after end", makeDate(2024, 3, 2), makeDate(2024, 3, 1), 1},
        {"whole month", makeDate(2024, 3, 1), makeDate(2024, 3, 31), 0},
    };
    for (const auto& row : rows) {
        Efs_szpGos_1_20_Validator rule{info(), vo(entry(row.at, row.to), 9), person(), std::int64_t{40}};
        const auto r = rule.validate();
        EXPECT_EQ(errorCount(r), row.errors) << row.name;
        if (row.errors == 1) expectGosError(r, 9, row.name);
    }
}

// Each rule judges its own codes and gives no verdict on the rest. The highest values are 4 for
// ВМП (1.4), 3 for УОМП (1.5), 2 for ПС (1.6) and 1 for ФАП, ФМП, РМБ and РСМП (1.7). ВМП, УОМП,
// ПС and ФАП are tried at the limit and one above it, ВМП also at -1.
TEST(SzpGosSouzValues, EachCodeItsRange) {
    struct Row {
        const char* name;
        Souz code;
        int value;
        // Outcomes of rules 1.4 to 1.7 in that order. At most one of them differs from -1 in a
        // row, since no code belongs to two rules.
        int r4, r5, r6, r7;
    };
    const Row rows[] = {
        {"ВМП 4", Souz::VMP, 4, 0, -1, -1, -1},
        {"ВМП 5", Souz::VMP, 5, 1, -1, -1, -1},
        {"ВМП -1", Souz::VMP, -1, 1, -1, -1, -1},
        {"УОМП 3", Souz::UOMP, 3, -1, 0, -1, -1},
        {"УОМП 4", Souz::UOMP, 4, -1, 1, -1, -1},
        {"ПС 2", Souz::PS, 2, -1, -1, 0, -1},
        {"ПС 3", Souz::PS, 3, -1, -1, 1, -1},
        {"ФАП 1", Souz::FAP, 1, -1, -1, -1, 0},
        {"ФАП 2", Souz::FAP, 2, -1, -1, -1, 1},
        {"ФМП 2", Souz::FMP, 2, -1, -1, -1, 1},
        {"РМБ 0", Souz::RMB, 0, -1, -1, -1, 0},
        {"РСМП 2", Souz::RSMP, 2, -1, -1, -1, 1},
        {"code 0 with 3", Souz::CODE_0, 3, -1, -1, -1, -1},
    };
    for (const auto& row : rows) {
        const auto souz = vo(make<mirt::model::SouzEfs>(mirt::model::SouzEfs{row.code, row.value}), 12);
        // Generic because the four rules are separate types, and by value so that a temporary can
        // be passed in and validated.
        auto run = [&](auto rule) { return errorCount(rule.validate()); };
        EXPECT_EQ(run(Efs_szpGos_1_4_Validator{info(), souz, person(), std::int64_t{40}}), row.r4) << row.name;
        EXPECT_EQ(run(Efs_szpGos_1_5_Validator{info(), souz, person(), std::int64_t{40}}), row.r5) << row.name;
        EXPECT_EQ(run(Efs_szpGos_1_6_Validator{info(), souz, person(), std::int64_t{40}}), row.r6) << row.name;
        EXPECT_EQ(run(Efs_szpGos_1_7_Validator{info(), souz, person(), std::int64_t{40}}), row.r7) << row.name;
    }
    // The table compares counts alone, so one failing case, ПС with 3, has its cause, id and line
    // checked too.
    Efs_szpGos_1_6_Validator rule{info(), vo(make<mirt::model::SouzEfs>(mirt::model::SouzEfs{Souz::PS, 3}), 12),
                                  person(), std::int64_t{40}};
    expectGosError(rule.validate(), 12, "1.6 on its СоУЗ");
}

// Rule 1.3 holds the entries to one month: the report month in a source block, КоррОтмПериод in a
// correction. A start outside it is enough to fail, so 15 February to 31 March is an error for
// March 2024, and the same month of another year does not count either.
TEST(SzpGosEntriesInMonth, ReferenceMonthByType) {
    struct Row {
        const char* name;
        Ref<mirt::model::SZPGos> block;
        std::vector<Ref<mirt::model::UzzpEfs>> entries;
        std::vector<std::int64_t> errorLines;  // lines of the entries in error; none: one correct result
    };
    const auto march = entry(makeDate(2024, 3, 1), makeDate(2024, 3, 31));
    const auto fromFebruary = entry(makeDate(2024, 2, 15), makeDate(2024, 3, 31));
    const auto march2023 = entry(makeDate(2023, 3, 1), makeDate(2023, 3, 31));
    const auto may = entry(makeDate(2024, 5, 2), makeDate(2024, 5, 20));
    // A cancel without КоррОтмПериод leaves no month to compare with. The rule then passes with 0,
    // where other rules would answer -1, and the May entry is accepted.
    const Row rows[] = {
        {"source, March entry", block(Type::SOURCE, month(3, "2024")), {march}, {}},
        {"source, entry from February", block(Type::SOURCE, month(3, "2024")), {fromFebruary}, {21}},
        {"source, year differs", block(Type::SOURCE, month(3, "2024")), {march2023}, {21}},
        {"correction takes КоррОтмПериод",
         block(Type::CORRECTION, month(5, "2024"), month(3, "2024")),
         {march, may},
         {22}},
        {"cancel without КоррОтмПериод tests nothing", block(Type::CANCEL, month(5, "2024")), {may}, {}},
        {"source ignores its КоррОтмПериод", block(Type::SOURCE, month(5, "2024"), month(3, "2024")), {march}, {21}},
        {"first and third outside", block(Type::SOURCE, month(3, "2024")), {may, march, fromFebruary}, {21, 23}},
    };
    for (const auto& row : rows) {
        std::vector<ValidationObject> objects;
        // Lines run from 21 in list order, so the line in an error tells which entry failed: 23 is
        // the third.
        for (std::size_t i = 0; i < row.entries.size(); ++i)
            objects.push_back(vo(row.entries[i], 21 + std::int64_t(i)));
        // The rule takes its entries from this list; the blocks in the rows are built without any.
        Efs_szpGos_1_3_Validator rule{info(), objects, row.block, person(), std::int64_t{40}};
        const auto r = rule.validate();
        if (row.errorLines.empty()) {
            EXPECT_EQ(errorCount(r), 0) << row.name;
            continue;
        }
        // There is one result for each entry in error, in list order, not one for the whole block
        // as with 1.9. A different size must end the test, because the loop uses the index of r on
        // errorLines too.
        ASSERT_EQ(r.size(), row.errorLines.size()) << row.name;
        // Each result is put into a list of its own, since expectGosError accepts exactly one
        // error.
        for (std::size_t i = 0; i < r.size(); ++i) expectGosError({r[i]}, row.errorLines[i], row.name);
    }
}

// Rule 1.9 looks at blocks with two or more main jobs. It fails when two of them share a day, or
// when their lengths, each end minus start, add up to more than the days of the month.
TEST(SzpGosMainJobPeriods, OverlapAndDaysOfTheMonth) {
    struct Row {
        const char* name;
        Ref<mirt::model::ReportPeriodEfs> report;
        Ref<mirt::model::ReportPeriodEfs> cancel;
        // 1 to 30 April is 29 and 1 May alone adds 0, so 29 fits into 30; an end on 3 May adds 2,
        // and 31 is too many. Halves that share 15 April come to 14 + 15 = 29, which would fit, so
        // that row fails by the overlap alone. Entries in reverse order pass, unlike in a rule
        // that depends on list order.
        std::vector<Ref<mirt::model::UzzpEfs>> entries;
        // Part-time jobs are left out of the count: with one main job remaining the outcome is -1,
        // although all three entries cover the whole of April.
        int errors;
    };
    const Row rows[] = {
        {"two halves of April",
         month(4, "2024"),
         nullptr,
         {entry(makeDate(2024, 4, 1), makeDate(2024, 4, 15)), entry(makeDate(2024, 4, 16), makeDate(2024, 4, 30))},
         0},
        {"sharing one day",
         month(4, "2024"),
         nullptr,
         {entry(makeDate(2024, 4, 1), makeDate(2024, 4, 15)), entry(makeDate(2024, 4, 15), makeDate(2024, 4, 30))},
         1},
        {"given in reverse order",
         month(4, "2024"),
         nullptr,
         {entry(makeDate(2024, 4, 16), makeDate(2024, 4, 30)), entry(makeDate(2024, 4, 1), makeDate(2024, 4, 15))},
         0},
        {"57 days in February 2023",
         month(2, "2023"),
         nullptr,
         {entry(makeDate(2023, 1, 1), makeDate(2023, 1, 31)), entry(makeDate(2023, 2, 1), makeDate(2023, 2, 28))},
         1},
        {"29 days fit April's 30",
         month(4, "2024"),
         nullptr,
         {entry(makeDate(2024, 4, 1), makeDate(2024, 4, 30)), entry(makeDate(2024, 5, 1), makeDate(2024, 5, 1))},
         0},
        {"31 days exceed April's 30",
         month(4, "2024"),
         nullptr,
         {entry(makeDate(2024, 4, 1), makeDate(2024, 4, 30)), entry(makeDate(2024, 5, 1), makeDate(2024, 5, 3))},
         1},
        {"the corrected month counts",
         month(4, "2024"),
         month(2, "2024"),
         {entry(makeDate(2024, 4, 1), makeDate(2024, 4, 29)), entry(makeDate(2024, 5, 1), makeDate(2024, 5, 2))},
         0},
        {"one main job and part-time jobs",
         month(4, "2024"),
         nullptr,
         {entry(makeDate(2024, 4, 1), makeDate(2024, 4, 30)),
          entry(makeDate(2024, 4, 1), makeDate(2024, 4, 30), Kind::PART_TIME_INTERNAL_JOB),
          entry(makeDate(2024, 4, 1), makeDate(2024, 4, 30), Kind::PART_TIME_EXTERNAL_JOB)},
         -1},
    };
    for (const auto& row : rows) {
        const auto r = runBlock<Efs_szpGos_1_9_Validator>(block(Type::SOURCE, row.report, row.cancel, row.entries));
        EXPECT_EQ(errorCount(r), row.errors) << row.name;
        if (row.errors == 1) expectGosError(r, 5, row.name);
    }
}

// Tests the day count directly, with both exceptions of the Gregorian calendar: 2100 is divisible
// by 100 but not by 400 and has 28 days, while 2000 is divisible by 400 and has 29.
TEST(SzpGosMainJobPeriods, FebruaryLength) {
    struct Row {
        const char* year;
        int days;
    };
    for (const Row row : {Row{"2024", 29}, Row{"2025", 28}, Row{"2100", 28}, Row{"2000", 29}})
        EXPECT_EQ(Efs_szpGos_1_9_Validator::getCountDaysInMonth(*block(Type::SOURCE, month(2, row.year))), row.days)
            << row.year;
}

// Rule 1.10 sets external part-time entries against main and internal ones, and a shared day is an
// overlap: 1 to 15 March clashes with a start on the 15th but not on the 16th. Both sides must be
// present. Main with internal, or external entries among themselves, may overlap and give -1.
TEST(SzpGosExternalPeriods, ApartFromMainAndInternalOnes) {
    struct Row {
        const char* name;
        // The external entry is held against each of the others, not just the first. In the row
        // with three main jobs, 1 to 2 and 20 to 31 March are clear of 12 to 15 March, and the one
        // ending on the 12th meets it. Containment is an error whichever period is the longer.
        std::vector<Ref<mirt::model::UzzpEfs>> entries;
        // With reversed dates it matters whose they are. An external period given as 10 to 5 March
        // still clashes with a main one of 6 to 8, but a main period given as 8 to 6 does not
        // clash with an external 7 March.
        int errors;
    };
    const auto ext = Kind::PART_TIME_EXTERNAL_JOB;
    const Row rows[] = {
        {"external the day after",
         {entry(makeDate(2024, 3, 1), makeDate(2024, 3, 15)), entry(makeDate(2024, 3, 16), makeDate(2024, 3, 31), ext)},
         0},
        {"external sharing a day",
         {entry(makeDate(2024, 3, 1), makeDate(2024, 3, 15)), entry(makeDate(2024, 3, 15), makeDate(2024, 3, 31), ext)},
         1},
        {"external inside main",
         {entry(makeDate(2024, 3, 1), makeDate(2024, 3, 31)), entry(makeDate(2024, 3, 10), makeDate(2024, 3, 12), ext)},
         1},
        {"main inside external",
         {entry(makeDate(2024, 3, 10), makeDate(2024, 3, 12), Kind::PART_TIME_INTERNAL_JOB),
          entry(makeDate(2024, 3, 1), makeDate(2024, 3, 31), ext)},
         1},
        {"external before main",
         {entry(makeDate(2024, 3, 16), makeDate(2024, 3, 31)), entry(makeDate(2024, 3, 1), makeDate(2024, 3, 15), ext)},
         0},
        {"external given backwards across a main one",
         {entry(makeDate(2024, 3, 6), makeDate(2024, 3, 8)), entry(makeDate(2024, 3, 10), makeDate(2024, 3, 5), ext)},
         1},
        {"main given backwards before the external",
         {entry(makeDate(2024, 3, 8), makeDate(2024, 3, 6)), entry(makeDate(2024, 3, 7), makeDate(2024, 3, 7), ext)},
         0},
        {"second of three mains meets it",
         {entry(makeDate(2024, 3, 1), makeDate(2024, 3, 2)), entry(makeDate(2024, 3, 20), makeDate(2024, 3, 31)),
          entry(makeDate(2024, 3, 3), makeDate(2024, 3, 12)), entry(makeDate(2024, 3, 12), makeDate(2024, 3, 15), ext)},
         1},
        {"kinds 1 and 2 overlapping",
         {entry(makeDate(2024, 3, 1), makeDate(2024, 3, 31)),
          entry(makeDate(2024, 3, 1), makeDate(2024, 3, 31), Kind::PART_TIME_INTERNAL_JOB)},
         -1},
        {"external only",
         {entry(makeDate(2024, 3, 1), makeDate(2024, 3, 31), ext),
          entry(makeDate(2024, 3, 1), makeDate(2024, 3, 31), ext)},
         -1},
    };
    for (const auto& row : rows) {
        const auto r = runBlock<Efs_szpGos_1_10_Validator>(block(Type::SOURCE, month(3, "2024"), nullptr, row.entries));
        EXPECT_EQ(errorCount(r), row.errors) << row.name;
        if (row.errors == 1) expectGosError(r, 5, row.name);
    }
}

// An entry equal in every compared element to the base one, then changed by `change`.
Ref<mirt::model::UzzpEfs> fullEntry(
    const std::function<void(mirt::model::UzzpEfs&, mirt::model::QualificationEfs&)>& change = {}) {
    // Each call builds its objects anew, so a change meant for one entry of a row does not reach
    // the other.
    mirt::model::UzzpEfs e;
    e.structuralUnit =
        make<mirt::model::StructuralUnitEfs>(mirt::model::StructuralUnitEfs{std::string("Отдел"), std::nullopt});
    e.uzzpPeriod = make<TimePeriod>(TimePeriod{makeDate(2024, 3, 1), makeDate(2024, 3, 31)});
    e.positionCode = "В0101";
    e.kppType = mirt::model::KppTypeEfs::CODE_211;
    // Two different lines, so that a row can swap them and alter nothing but their order.
    e.souzList = std::vector<Ref<mirt::model::SouzEfs>>{make<mirt::model::SouzEfs>(mirt::model::SouzEfs{Souz::VMP, 1}),
                                                        make<mirt::model::SouzEfs>(mirt::model::SouzEfs{Souz::PS, 2})};
    e.contract = make<mirt::model::ContractEfs>(
        mirt::model::ContractEfs{Kind::MAIN_JOB, mirt::model::ContractTermTypeEfs::EMPLOYMENT_CONTRACT});
    // Set to false on purpose: one row resets it, and false against absent counts as a difference.
    e.rabNeVklRaschChisl = false;
    mirt::model::QualificationEfs q;
    q.kuCode = "КУ1";
    q.qualificationLevel = 2;
    q.shatEd = Decimal::parse("1.0");
    q.sizeFCH = Decimal::parse("30000.00");
    q.paymentSystem = 1;
    q.harmfulness = "2";
    // The default is an empty function, and calling that would throw. The change has to run before
    // q is wrapped and attached, so that edits to either object end up in the finished entry.
    if (change) change(e, q);
    e.qualification = make<mirt::model::QualificationEfs>(q);
    return make<mirt::model::UzzpEfs>(e);
}

// Rule 1.8 looks for entries that agree in all compared elements and reports once for the block,
// so two equal entries and three equal entries both give 1. An expected 1 for entries that differ
// therefore means that the difference is ignored.
TEST(SzpGosDuplicateEntries, TheContractCombination) {
    struct Row {
        const char* name;
        // ШтатЕд is compared as a number, so 1.0 and 1.000 match, but entries that both lack it
        // are not duplicates. An entry without СоУЗ is left out beforehand, and the lone one
        // remaining gives -1, just as a single entry does.
        std::vector<Ref<mirt::model::UzzpEfs>> entries;
        int errors;
    };
    const Row rows[] = {
        {"one entry", {fullEntry()}, -1},
        {"two equal entries", {fullEntry(), fullEntry()}, 1},
        {"three equal entries", {fullEntry(), fullEntry(), fullEntry()}, 1},
        {"differ in КодККП",
         {fullEntry(), fullEntry([](auto& e, auto&) { e.kppType = mirt::model::KppTypeEfs::CODE_241; })},
         1},
        {"differ in Вредность and СистемаОплаты",
         {fullEntry(), fullEntry([](auto&, auto& q) {
              // Neither of these two elements takes part in the comparison, so the entries remain
              // duplicates.
              q.harmfulness = "3.1";
              q.paymentSystem = 2;
          })},
         1},
        {"ШтатЕд 1.0 and 1.000",
         {fullEntry(), fullEntry([](auto&, auto& q) { q.shatEd = Decimal::parse("1.000"); })},
         1},
        {"СоУЗ in another order",
         {fullEntry(), fullEntry([](auto& e, auto&) { std::swap((*e.souzList)[0], (*e.souzList)[1]); })},
         0},
        {"РабНеВклРасчЧисл in one only",
         {fullEntry(), fullEntry([](auto& e, auto&) { e.rabNeVklRaschChisl.reset(); })},
         0},
        {"other period end",
         {fullEntry(), fullEntry([](auto& e, auto&) {
              // The start stays the same and the end moves from 31 to 30 March: the end date alone
              // is enough to tell two entries apart.
              e.uzzpPeriod = make<TimePeriod>(TimePeriod{makeDate(2024, 3, 1), makeDate(2024, 3, 30)});
          })},
         0},
        {"no ШтатЕд in both",
         {fullEntry([](auto&, auto& q) { q.shatEd.reset(); }), fullEntry([](auto&, auto& q) { q.shatEd.reset(); })},
         0},
        {"one without СоУЗ is left out", {fullEntry(), fullEntry([](auto& e, auto&) { e.souzList->clear(); })}, -1},
    };
    for (const auto& row : rows) {
        const auto r = runBlock<Efs_szpGos_1_8_Validator>(block(Type::SOURCE, month(3, "2024"), nullptr, row.entries));
        EXPECT_EQ(errorCount(r), row.errors) << row.name;
        if (row.errors == 1) expectGosError(r, 5, row.name);
    }
}

}  // namespace
