// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include "rules/framework/RuleTestSupport.h"
#include "rules/szpgos/SzpGosLimitValidators.h"
#include "rules/szpgos/SzpGosPaymentValidators.h"
#include "rules/szpgos/SzpGosQualificationValidators.h"

namespace {

using namespace rule_test;
using namespace mirt::rules::szpgos;
using mirt::model::make;
using mirt::model::Ref;
using mirt::rules::framework::ObjectIds;
using mirt::rules::framework::SectionInvalidCause;
using Decimal = mirt::values::Decimal;
using Hours = mirt::model::SpecialWorkingHoursTypeEfs;

// Amounts stay text until Decimal::parse, so a row such as 36363.64 reaches the rule with exactly
// these digits and no binary rounding.
struct Pay {
    const char* code;
    const char* amount;
};

// Builds a record from defaults, adds the pay lines, then lets set change it. The total isn't
// derived from the pay lines: it stays 0 unless set overrides it, which matters for tests of the
// sum.
Ref<mirt::model::QualificationEfs> qualification(std::vector<Pay> pay,
                                                 const std::function<void(mirt::model::QualificationEfs&)>& set = {}) {
    mirt::model::QualificationEfs q;
    q.paymentSystem = 1;
    // These defaults give 50000.00 * 1.000 * 160 / 176 = 45454.545..., the middle of the band that
    // the first ОВ-04 rows probe.
    q.shatEd = Decimal::parse("1.000");
    q.sizeFCH = Decimal::parse("50000.00");
    q.workTimeStandard = Decimal::parse("176.00");
    q.workTimeActual = Decimal::parse("160.00");
    q.totalPaymentAmount = Decimal::parse("0");
    // The list starts with one neutral entry of code NONE and count 0. Callbacks can therefore
    // push further entries without creating the list first.
    q.specialWorkingHoursList =
        std::vector<Ref<mirt::model::SpecialWorkingHoursEfs>>{make<mirt::model::SpecialWorkingHoursEfs>(
            mirt::model::SpecialWorkingHoursEfs{Hours::NONE, Decimal::parse("0")})};
    // Creates the list even when pay is empty, so a row without pay lines tests an empty list and
    // not an absent one.
    q.personSalaryInfoList.emplace();
    for (const auto& p : pay)
        q.personSalaryInfoList->push_back(make<mirt::model::PersonSalaryInfoEfs>(
            mirt::model::PersonSalaryInfoEfs{std::string(p.code), Decimal::parse(p.amount)}));
    // The default callback is empty, and calling an empty std::function throws, hence the check.
    // It runs last so that it can override every default above.
    if (set) set(q);
    return make<mirt::model::QualificationEfs>(q);
}

// Runs one rule on a whole qualification. The trailing arguments go to the end of the constructor
// call: rules that report a section take its id there (40 in these tests), the others take none.
// The 30 is the line number that the expect helpers look for.
template <class Rule, class... Id>
ValidationResults run(const Ref<mirt::model::QualificationEfs>& q, Id... id) {
    Rule rule{info(), vo(q, 30), person(), id...};
    return rule.validate();
}

// Checks the one error of a rule that marks the whole section: its type is GOS and it carries
// section id 40, the id passed to run.
void expectSection(const ValidationResults& r, const char* name) {
    // A failed ASSERT leaves this helper at once, so the accesses to r[0] below are not reached
    // without a result. This form needs a function returning void.
    ASSERT_EQ(errorCount(r), 1) << name;
    EXPECT_EQ(r[0]->errors->at(0).errorType, SectionInvalidCause::GOS) << name;
    EXPECT_EQ(r[0]->errors->at(0).objectIds, ObjectIds{40}) << name;
    EXPECT_EQ(lineOf(r[0]->errors->at(0)), 30) << name;
}

void expectPlain(const ValidationResults& r, std::int64_t line, const char* name) {
    ASSERT_EQ(errorCount(r), 1) << name;
    const auto& e = r[0]->errors->at(0);
    EXPECT_FALSE(r[0]->errorType) << name;
    EXPECT_FALSE(e.errorType) << name;
    EXPECT_FALSE(e.objectIds) << name;
    EXPECT_EQ(e.objectValue, "112-233-445 95, Иванов Иван") << name;
    EXPECT_EQ(lineOf(e), line) << name;
}

TEST(SzpGosMainPayment, CodesFitThePaySystem) {
    struct Row {
        const char* name;
        int system;
        std::vector<Pay> pay;
        int errors;
    };
    // A main payment is one of the ОВ codes. System 1 takes ОВ-01 or ОВ-02, system 2 ОВ-04, system
    // 3 ОВ-03, and system 4 takes several at once. Under system 1 a second main payment is an
    // error even if it repeats the same code. Having none is accepted, while an empty pay list
    // yields no result (-1) instead of zero errors. System 5 fails without any main payment. The
    // Latin OB looks the same but has other bytes.
    const Row rows[] = {
        {"1 with ОВ-01", 1, {{"ОВ-01", "1"}, {"КВ-06", "1"}}, 0},
        {"1 with ОВ-02", 1, {{"ОВ-02", "1"}}, 0},
        {"1 with ОВ-03", 1, {{"ОВ-03", "1"}}, 1},
        {"2 with ОВ-04", 2, {{"ОВ-04", "1"}}, 0},
        {"3 with ОВ-03", 3, {{"ОВ-03", "1"}}, 0},
        {"2 with ОВ-01", 2, {{"ОВ-01", "1"}}, 1},
        {"1 with ОВ-01 and ОВ-02", 1, {{"ОВ-01", "1"}, {"ОВ-02", "1"}}, 1},
        {"1 with ОВ-01 twice", 1, {{"ОВ-01", "1"}, {"ОВ-01", "1"}}, 1},
        {"4 with any", 4, {{"ОВ-01", "1"}, {"ОВ-03", "1"}, {"ОВ-04", "1"}}, 0},
        {"no main payment", 2, {{"КВ-06", "1"}, {"СВ-01", "1"}}, 0},
        {"latin OB is no main payment", 3, {{"OB-01", "1"}}, 0},
        {"no pay lines", 1, {}, -1},
        {"system outside 1 to 4", 5, {{"КВ-06", "1"}}, 1},
    };
    for (const auto& row : rows) {
        // The callback replaces the default system 1. It may capture row by reference because
        // qualification calls it before returning.
        const auto q = qualification(row.pay, [&](auto& x) { x.paymentSystem = row.system; });
        const auto r = run<Efs_szpGos_1_11_Validator>(q, std::int64_t{40});
        EXPECT_EQ(errorCount(r), row.errors) << row.name;
        // Details are compared just for rows that expect an error; with 0 or -1 there is no error
        // to look at.
        if (row.errors == 1) expectSection(r, row.name);
    }
}

TEST(SzpGosMainPayment, Ov04WithinTheRateForTheHours) {
    struct Row {
        const char* name;
        std::vector<Pay> pay;
        const char* shatEd;
        const char* rate;
        const char* actual;
        const char* standard;
        int errors;
    };
    // The expected pay is rate * shatEd * actual / standard, and the accepted band runs from 80 to
    // 120 percent of it, ends included. For the half rate: 30000 * 0.5 * 100 / 150 = 10000, so
    // 8000 and 12000.00 pass and 12000.01 fails. With the defaults the band is 36363.636... to
    // 54545.454..., so the nearest passing cents are 36363.64 and 54545.45. Zero actual hours
    // allow zero pay only, and zero standard hours must not lead to a division.
    const Row rows[] = {
        {"lower bound", {{"ОВ-04", "36363.64"}}, "1.000", "50000.00", "160.00", "176.00", 0},
        {"below the lower bound", {{"ОВ-04", "36363.63"}}, "1.000", "50000.00", "160.00", "176.00", 1},
        {"upper bound", {{"ОВ-04", "54545.45"}}, "1.000", "50000.00", "160.00", "176.00", 0},
        {"above the upper bound", {{"ОВ-04", "54545.46"}}, "1.000", "50000.00", "160.00", "176.00", 1},
        {"half rate lower", {{"ОВ-04", "8000"}}, "0.5", "30000", "100", "150", 0},
        {"half rate upper", {{"ОВ-04", "12000.00"}}, "0.5", "30000", "100", "150", 0},
        {"half rate above", {{"ОВ-04", "12000.01"}}, "0.5", "30000", "100", "150", 1},
        {"no hours and no pay", {{"ОВ-04", "0.00"}}, "1", "30000", "0", "150", 0},
        {"no hours but pay", {{"ОВ-04", "100"}}, "1", "30000", "0.00", "150", 1},
        {"no standard hours divides nothing", {{"ОВ-04", "0"}}, "1", "30000", "100", "0", 0},
        {"only the first ОВ-04", {{"ОВ-04", "9000"}, {"ОВ-04", "1"}}, "0.5", "30000", "100", "150", 0},
        {"no ОВ-04", {{"ОВ-01", "1"}}, "1", "1", "1", "1", -1},
    };
    for (const auto& row : rows) {
        // Sets all four factors in every row, so no result here depends on the defaults of
        // qualification.
        const auto q = qualification(row.pay, [&](auto& x) {
            x.shatEd = Decimal::parse(row.shatEd);
            x.sizeFCH = Decimal::parse(row.rate);
            x.workTimeActual = Decimal::parse(row.actual);
            x.workTimeStandard = Decimal::parse(row.standard);
        });
        const auto r = run<Efs_szpGos_1_12_Validator>(q);
        EXPECT_EQ(errorCount(r), row.errors) << row.name;
        if (row.errors == 1) expectPlain(r, 30, row.name);
    }
}

TEST(SzpGosSpecialHours, CountWithinTheRangeOfItsCode) {
    struct Row {
        const char* name;
        Hours code;
        const char* count;
        int errors;
    };
    // Each code has its own inclusive maximum, tested at the limit and just above it. The
    // fractions 44.5 and 496.01 show that the count is not cut to whole hours before the
    // comparison. Zero is accepted and -1 is not. Code NONE has no range, so even 999 gives no
    // result.
    const Row rows[] = {
        {"СРПР 44", Hours::SRPR, "44.00", 0},
        {"СРПР 44.5", Hours::SRPR, "44.5", 1},
        {"СРПР 45", Hours::SRPR, "45", 1},
        {"СРДР 22", Hours::SRDR, "22", 0},
        {"СРДР 23", Hours::SRDR, "23", 1},
        {"ВПДН 120", Hours::VPDN, "120", 0},
        {"ВПДН 121", Hours::VPDN, "121", 1},
        {"ВПДС 120", Hours::VPDS, "120", 0},
        {"ВПДС 121", Hours::VPDS, "121", 1},
        {"КЧНВ 150", Hours::KCHNV, "150", 0},
        {"КЧНВ 151", Hours::KCHNV, "151", 1},
        {"КЧДД 255", Hours::KCHDD, "255", 0},
        {"КЧДД 256", Hours::KCHDD, "256", 1},
        {"КЧДЧ 496", Hours::KCHDC, "496", 0},
        {"КЧДЧ 496.01", Hours::KCHDC, "496.01", 1},
        {"СРПР -1", Hours::SRPR, "-1", 1},
        {"СРПР 0", Hours::SRPR, "0", 0},
        {"code 0 with 999", Hours::NONE, "999", -1},
    };
    for (const auto& row : rows) {
        Efs_szpGos_1_14_Validator rule{info(),
                                       vo(make<mirt::model::SpecialWorkingHoursEfs>(
                                              mirt::model::SpecialWorkingHoursEfs{row.code, Decimal::parse(row.count)}),
                                          33),
                                       person()};
        const auto r = rule.validate();
        EXPECT_EQ(errorCount(r), row.errors) << row.name;
        if (row.errors == 1) expectPlain(r, 33, row.name);
    }
}

TEST(SzpGosPayLineLimits, AmountWithinTheMaximumOfItsList) {
    struct Row {
        const char* name;
        Pay pay;
        int errors;
    };
    // The maximum belongs to a list of codes, and an amount equal to it passes. Codes with the
    // same prefix can have different maximums: 200000 for КВ-01 but 500000 for КВ-05 and КВ-08. A
    // negative amount passes because this rule has no lower bound; rule 1.18 below reports
    // negative sums. An unlisted code gives no result, however large the amount.
    const Row rows[] = {
        {"ОВ-01 at the maximum", {"ОВ-01", "1000000.00"}, 0},
        {"ОВ-01 above", {"ОВ-01", "1000000.01"}, 1},
        {"КВ-01 at the maximum", {"КВ-01", "200000"}, 0},
        {"СВ-15 above", {"СВ-15", "200000.01"}, 1},
        {"КВ-08 at the maximum", {"КВ-08", "500000"}, 0},
        {"КВ-05 above", {"КВ-05", "500000.01"}, 1},
        {"СВ-18 at the maximum", {"СВ-18", "10000000"}, 0},
        {"ПВ-03 above", {"ПВ-03", "10000000.01"}, 1},
        {"СЗ-02 at the maximum", {"СЗ-02", "2000000"}, 0},
        {"СЗ-04 above", {"СЗ-04", "2000000.01"}, 1},
        {"ИВ-01 at the maximum", {"ИВ-01", "100000.00"}, 0},
        {"ИВ-01 above", {"ИВ-01", "100000.01"}, 1},
        {"negative amount", {"ОВ-01", "-5"}, 0},
        {"unlisted code", {"ЗЗ-99", "99999999"}, -1},
    };
    for (const auto& row : rows) {
        Efs_szpGos_1_15_Validator rule{info(),
                                       vo(make<mirt::model::PersonSalaryInfoEfs>(mirt::model::PersonSalaryInfoEfs{
                                              std::string(row.pay.code), Decimal::parse(row.pay.amount)}),
                                          34),
                                       person()};
        const auto r = rule.validate();
        EXPECT_EQ(errorCount(r), row.errors) << row.name;
        if (row.errors == 1) expectPlain(r, 34, row.name);
    }
    // The rows sample a few codes only. The total size catches a code added to the lists or
    // dropped from them, so it must change together with them.
    EXPECT_EQ(Efs_szpGos_1_15_Validator::getCombinedList().size(), 58u);
}

// Runs five rules on the same record. Most rows break one rule, and the zeros in the other columns
// prove that its neighbours stay silent.
TEST(SzpGosQualificationNumbers, SignsBoundsAndTotal) {
    struct Row {
        const char* name;
        std::function<void(mirt::model::QualificationEfs&)> set;
        std::vector<Pay> pay;
        int r16, r17, r18, r19, r21;
    };
    // Appends an entry behind the neutral default one, so a rule that looked at the first entry
    // alone would miss the negative count.
    auto hours = [](const char* count) {
        return [count](mirt::model::QualificationEfs& q) {
            q.specialWorkingHoursList->push_back(make<mirt::model::SpecialWorkingHoursEfs>(
                mirt::model::SpecialWorkingHoursEfs{Hours::SRPR, Decimal::parse(count)}));
        };
    };
    auto times = [](const char* actual, const char* standard) {
        return [=](mirt::model::QualificationEfs& q) {
            q.workTimeActual = Decimal::parse(actual);
            q.workTimeStandard = Decimal::parse(standard);
        };
    };
    auto fch = [](const char* v) { return [=](mirt::model::QualificationEfs& q) { q.sizeFCH = Decimal::parse(v); }; };
    auto total = [](const char* v) {
        return [=](mirt::model::QualificationEfs& q) { q.totalPaymentAmount = Decimal::parse(v); };
    };
    // A rule gives one error per record, however many fields are wrong: 500 and 400 hours together
    // still count 1. The negative Сумма row uses total 299 = 200 - 1 + 100 so that the sum rule
    // stays quiet. РазмерФЧ must stay below 1000000, so the bound itself fails, unlike the
    // maximums of rule 1.15. Totals compare by value, so 300.3 equals 300.30, and three times 0.1
    // must give exactly 0.3, which binary doubles would miss.
    const Row rows[] = {
        {"zero everything", times("0", "0"), {}, 0, 0, 0, 0, 0},
        {"special hours -0.01", hours("-0.01"), {}, 1, 0, 0, 0, 0},
        {"hours at the bounds", times("496.00", "372"), {}, 0, 0, 0, 0, 0},
        {"actual 496.01", times("496.01", "372"), {}, 0, 1, 0, 0, 0},
        {"standard 372.5", times("100", "372.5"), {}, 0, 1, 0, 0, 0},
        {"both too high", times("500", "400"), {}, 0, 1, 0, 0, 0},
        {"negative actual", times("-1", "10"), {}, 1, 0, 0, 0, 0},
        {"one negative Сумма", total("299"), {{"ОВ-01", "200"}, {"КВ-06", "-1"}, {"СВ-01", "100"}}, 0, 0, 1, 0, 0},
        {"РазмерФЧ 999999.99", fch("999999.99"), {}, 0, 0, 0, 0, 0},
        {"РазмерФЧ 1000000.00", fch("1000000.00"), {}, 0, 0, 0, 1, 0},
        {"РазмерФЧ 1000000.01", fch("1000000.01"), {}, 0, 0, 0, 1, 0},
        {"total 300.30", total("300.30"), {{"ОВ-01", "100.10"}, {"КВ-06", "200.20"}}, 0, 0, 0, 0, 0},
        {"total 300.3", total("300.3"), {{"ОВ-01", "100.10"}, {"КВ-06", "200.20"}}, 0, 0, 0, 0, 0},
        {"total 300.31", total("300.31"), {{"ОВ-01", "100.10"}, {"КВ-06", "200.20"}}, 0, 0, 0, 0, 1},
        {"total of many small amounts",
         total("0.3"),
         {{"ОВ-01", "0.1"}, {"КВ-06", "0.1"}, {"СВ-01", "0.1"}},
         0,
         0,
         0,
         0,
         0},
        {"negative РазмерФЧ and total",
         [](auto& q) {
             // Both negatives fall under rule 1.18 and still make one error. The total of -1 also
             // differs from the sum of no pay lines, 0, so rule 1.21 reports too.
             q.sizeFCH = Decimal::parse("-1");
             q.totalPaymentAmount = Decimal::parse("-1");
         },
         {},
         0,
         0,
         1,
         0,
         1},
    };
    for (const auto& row : rows) {
        const auto q = qualification(row.pay, row.set);
        // Rule 1.19 is the one built without a section id, in line with the plain error it is
        // checked for below.
        EXPECT_EQ(errorCount(run<Efs_szpGos_1_16_Validator>(q, std::int64_t{40})), row.r16) << row.name;
        EXPECT_EQ(errorCount(run<Efs_szpGos_1_17_Validator>(q, std::int64_t{40})), row.r17) << row.name;
        EXPECT_EQ(errorCount(run<Efs_szpGos_1_18_Validator>(q, std::int64_t{40})), row.r18) << row.name;
        EXPECT_EQ(errorCount(run<Efs_szpGos_1_19_Validator>(q)), row.r19) << row.name;
        EXPECT_EQ(errorCount(run<Efs_szpGos_1_21_Validator>(q, std::int64_t{40})), row.r21) << row.name;
    }
    // The default total of 0 against one pay line of 1 is the mismatch that triggers the error.
    expectSection(run<Efs_szpGos_1_21_Validator>(qualification({{"ОВ-01", "1"}}), std::int64_t{40}),
                  "1.21 on Квалификация");
    expectPlain(run<Efs_szpGos_1_19_Validator>(qualification({}, fch("1000000"))), 30, "1.19 plain");
    // A null record must give no result instead of being dereferenced.
    EXPECT_EQ(errorCount(run<Efs_szpGos_1_16_Validator>(nullptr, std::int64_t{40})), -1);
}

}  // namespace
