// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// The rules of the contributions section, family by family: a table of cases each, with the
// answer counted as errorCount gives it (-1 no result, 0 a pass, 1 one error).

#include <gtest/gtest.h>

#include "rulegen/RuleTable.h"
#include "support/CatalogueRows.h"
#include "model/AdditionalDataRequest.h"
#include "rules/framework/RuleTestSupport.h"
#include "rules/RuleFactories.h"
#include "rules/generic/CompareValidators.h"
#include "rules/oss/Efs_oss_1_104_Validator.h"
#include "rules/oss/Efs_oss_1_105_Validator.h"
#include "rules/oss/Efs_oss_1_106_Validator.h"
#include "rules/oss/Efs_oss_1_107_Validator.h"
#include "rules/oss/Efs_oss_1_108_Validator.h"
#include "rules/oss/Efs_oss_1_114_Validator.h"
#include "rules/oss/Efs_oss_1_115_Validator.h"
#include "rules/oss/Efs_oss_1_117_Validator.h"
#include "rules/oss/Efs_oss_1_119_Validator.h"
#include "rules/oss/Efs_oss_1_120_Validator.h"
#include "rules/oss/Efs_oss_1_121_Validator.h"
#include "rules/oss/Efs_oss_1_122_Validator.h"
#include "rules/oss/Efs_oss_1_123_Validator.h"
#include "rules/oss/Efs_oss_1_124_Validator.h"
#include "rules/oss/Efs_oss_1_125_Validator.h"
#include "rules/oss/Efs_oss_1_12_Validator.h"
#include "rules/oss/Efs_oss_1_13_Validator.h"
#include "rules/oss/Efs_oss_1_14_Validator.h"
#include "rules/oss/Efs_oss_1_34_Validator.h"
#include "rules/oss/Efs_oss_1_3_Validator.h"
#include "rules/oss/Efs_oss_1_4_Validator.h"
#include "rules/oss/Efs_oss_1_5_Validator.h"
#include "rules/oss/Efs_oss_1_60_Validator.h"
#include "rules/oss/Efs_oss_1_6_Validator.h"
#include "rules/oss/Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator.h"
#include "rules/oss/Efs_oss_Absent_OblBase_Validators.h"
#include "rules/oss/Efs_oss_Amounts_In_Month_Validator.h"
#include "rules/oss/Efs_oss_BazaIsch_OblBaza_Month_Validator.h"
#include "rules/oss/Efs_oss_Difference_Amounts_Validator.h"
#include "rules/oss/Efs_oss_IschStraxVznos_Equal_ZapisList_Validator.h"
#include "rules/oss/Efs_oss_OblBase_Tariff_Validator.h"
#include "rules/oss/Efs_oss_OblBase_Type_Validator.h"
#include "rules/oss/Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator.h"

namespace {

using namespace rule_test;
using namespace mirt::rules::oss;
using namespace mirt::rules::oss::oblbase;
using mirt::model::anyOf;
using mirt::model::make;
using mirt::model::Ref;
using mirt::rules::generic::CompareTwoValuesValidator;
using mirt::values::Decimal;
using Oss = mirt::rules::framework::EfsOssValidationInfos;

// For amounts a case must have. Where the element may be absent, the cases use od instead, since
// this helper has no way to say "not given".
Decimal d(const char* text) { return Decimal::parse(text); }
// A null text stands for an element that is not in the report, which many rules answer differently
// from an element holding zero. In 1.5, for example, no СуммаИнв gives -1 while a СуммаИнв of 0
// gives an error.
std::optional<Decimal> od(const char* text) {
    if (!text) return std::nullopt;
    return Decimal::parse(text);
}

// An amount block: ВсегоСНачала, НаКонец, the three months.
Ref<mirt::model::AmountForPeriods> block(const char* total, const char* atEnd, const char* m1, const char* m2,
                                         const char* m3) {
    // The fields are filled by position, so the order here must follow the struct. The text of
    // atEnd goes into both the second and the third field, and the tests below read it back as
    // toBeginning. Each text may be null, which leaves that column absent.
    return make<mirt::model::AmountForPeriods>(
        mirt::model::AmountForPeriods{od(total), od(atEnd), od(atEnd), od(m1), od(m2), od(m3)});
}

// ---- 17.102: the lines of each taxable-base type; the tariffs without one

TEST(OssStructureRules, LinesOfEachType) {
    // Builds a taxable base from a type and two counts. The same element is repeated in each list,
    // because the answers depend on how many entries there are and not on what they hold. With ske
    // at 0 the СКЕ list stays unset instead of being an empty list.
    auto base = [](std::int32_t type, int lines, int ske) {
        mirt::model::OblBase b{.oblBaseType = type};
        b.basicVedList.emplace(static_cast<std::size_t>(lines), make<mirt::model::BasicVed>());
        if (ske > 0) b.skeList.emplace(static_cast<std::size_t>(ske), make<mirt::model::Ske>());
        return vo(make<mirt::model::OblBase>(b), 40);
    };
    // Each row carries the answers of both rules, so it also shows which rule stays silent. Type 1
    // passes with one line and two СКЕ, and type 3 passes with ten lines and no СКЕ. For types 2
    // and 4 and for a missing base both answers are -1, which is not the same as a pass.
    const struct {
        const char* name;
        ValidationObject value;
        int rule1, rule2;  // answers of 1.1 and 1.2
    } rows[] = {
        {"Тип 1, one line, two СКЕ", base(1, 1, 2), 0, -1},
        {"Тип 1, two lines, one СКЕ", base(1, 2, 1), 1, -1},
        {"Тип 1, one line, no СКЕ", base(1, 1, 0), 1, -1},
        {"Тип 1, three lines, no СКЕ", base(1, 3, 0), 1, -1},
        {"Тип 3, ten lines, no СКЕ", base(3, 10, 0), -1, 0},
        {"Тип 3 with one СКЕ", base(3, 10, 1), -1, 1},
        {"Тип 2: neither", base(2, 4, 0), -1, -1},
        {"Тип 4: neither", base(4, 1, 1), -1, -1},
        {"no taxable base", absent(), -1, -1},
    };
    for (const auto& row : rows) {
        // Both validators are the same class over the same value. The identifier in the template
        // argument is what makes one ask about type 1 and the other about type 3.
        auto one = tableRule<Efs_oss_OblBase_Type_Validator, Oss::VS_EFS_OSS_1_1>(row.value);
        auto two = tableRule<Efs_oss_OblBase_Type_Validator, Oss::VS_EFS_OSS_1_2>(row.value);
        // The result is kept in a variable because the error inside it is looked at again below.
        const auto r1 = one.validate();
        EXPECT_EQ(errorCount(r1), row.rule1) << row.name;
        EXPECT_EQ(errorCount(two.validate()), row.rule2) << row.name;
        // The position is read just in rows that expect an error, because the other rows have no
        // error entry to index.
        if (row.rule1 == 1) {
            EXPECT_EQ(lineOf(r1[0]->errors->at(0)), 40) << row.name;
        }
    }
}

TEST(OssStructureRules, TariffsWithoutTaxableBase) {
    // A null text leaves that tariff out, while "0" gives it with the value zero. The first row
    // relies on this: zeros count as given and pass, whereas a tariff that is left out is an
    // error.
    auto rssv = [](bool withBase, const char* insurance, const char* discount, const char* premium, const char* rate) {
        mirt::model::Rssv r{.insuranceTariff = od(insurance),
                            .discountTariff = od(discount),
                            .premiumTariff = od(premium),
                            .finalInsuranceRate = od(rate)};
        // An empty taxable base is enough to switch the rule off. The last row has three tariffs
        // missing and still expects -1, so the presence of the base decides before any tariff is
        // looked at.
        if (withBase) r.oblBase = make<mirt::model::OblBase>();
        return vo(make<mirt::model::Rssv>(r));
    };
    const struct {
        const char* name;
        ValidationObject value;
        int errors;
    } rows[] = {
        {"all four, zeros included", rssv(false, "0.20", "0", "0.00", "0.200"), 0},
        {"no discount", rssv(false, "0.20", nullptr, "0", "0.200"), 1},
        {"no resulting tariff", rssv(false, "0.20", "0", "0", nullptr), 1},
        {"with a taxable base nothing is asked", rssv(true, "0.20", nullptr, nullptr, nullptr), -1},
    };
    // Two of the rows leave out a single tariff, the discount in one and the resulting tariff in
    // the other, so neither error can come from a different gap.
    for (const auto& row : rows) {
        Efs_oss_1_3_Validator rule{info(), row.value};
        EXPECT_EQ(errorCount(rule.validate()), row.errors) << row.name;
    }
}

// ---- 17.111: head counts

TEST(OssHeadCountRules, CountsAgainstAmounts) {
    // Only the total of each block varies and the other columns are zero, so an answer can be
    // traced to the total. A null for disabled leaves the whole СуммаИнв block out, which is how
    // the case of 1.5 without a result is made.
    auto rssv = [](const char* paid, const char* disabled) {
        mirt::model::Rssv r{.paymentAmountOther = block(paid, "0", "0", "0", "0")};
        if (disabled) r.amountDisable = block(disabled, "0", "0", "0", "0");
        return make<mirt::model::Rssv>(r);
    };
    // One table serves four rules with different inputs. The code column picks the validator, and
    // the columns that rule does not use are left null or empty. The value is a head count for
    // 1.4, 1.5 and 1.6 but an amount for 1.34.
    const struct {
        const char* name;
        int code;  // 4, 5, 6 or 34
        ValidationObject value;
        Ref<mirt::model::Rssv> rssv;
        std::optional<std::int32_t> other;  // РабПоОбСоцСтрах for 1.6, РабИнв for 1.34
        int errors;
    } rows[] = {
        {"1.4 payments 0.00, insured 0", 4, vo(std::int32_t{0}), rssv("0.00", nullptr), {}, 0},
        {"1.4 payments 0.01, insured 0", 4, vo(std::int32_t{0}), rssv("0.01", nullptr), {}, 1},
        {"1.4 payments 0.01, insured 1", 4, vo(std::int32_t{1}), rssv("0.01", nullptr), {}, 0},
        {"1.4 negative payments, insured 0", 4, vo(std::int32_t{0}), rssv("-5", nullptr), {}, 0},
        {"1.5 disabled 2, no СуммаИнв", 5, vo(std::int32_t{2}), rssv("1", nullptr), {}, -1},
        {"1.5 disabled 2, СуммаИнв 0", 5, vo(std::int32_t{2}), rssv("1", "0"), {}, 1},
        {"1.5 disabled 2, СуммаИнв -5.00", 5, vo(std::int32_t{2}), rssv("1", "-5.00"), {}, 1},
        {"1.5 disabled 2, СуммаИнв 0.01", 5, vo(std::int32_t{2}), rssv("1", "0.01"), {}, 0},
        {"1.5 disabled 0", 5, vo(std::int32_t{0}), rssv("1", "100.00"), {}, -1},
        {"1.6 disabled equal to insured", 6, vo(std::int32_t{4}), nullptr, 4, 0},
        {"1.6 disabled one more", 6, vo(std::int32_t{5}), nullptr, 4, 1},
        {"1.34 no disabled, СуммаИнв 100.00", 34, vo(d("100.00")), nullptr, 0, 1},
        {"1.34 no disabled, СуммаИнв -1.00", 34, vo(d("-1.00")), nullptr, 0, 1},
        {"1.34 no disabled, СуммаИнв 0.00", 34, vo(d("0.00")), nullptr, 0, 0},
        {"1.34 disabled 2", 34, vo(d("100.00")), nullptr, 2, -1},
        {"1.34 РабИнв absent", 34, vo(d("100.00")), nullptr, {}, -1},
    };
    for (const auto& row : rows) {
        ValidationResults r;
        // Payments above zero need at least one insured person: 0.01 with 0 insured is an error
        // and with 1 insured it passes. Zero or negative payments ask for nobody, so -5 with 0
        // insured passes.
        if (row.code == 4) r = Efs_oss_1_4_Validator{info(), row.value, row.rssv}.validate();
        // With disabled workers counted, the amount must be above zero: for 2 workers 0.01 passes,
        // while 0 and -5.00 are errors. With 0 workers the rule gives no result even when the
        // amount is 100.00.
        if (row.code == 5) r = Efs_oss_1_5_Validator{info(), row.value, row.rssv}.validate();
        // The bound includes equality: 4 disabled out of 4 insured pass, and 5 out of 4 are an
        // error.
        if (row.code == 6) r = tableRule<Efs_oss_1_6_Validator, Oss::VS_EFS_OSS_1_6>(row.value, row.other).validate();
        // This is the reverse of 1.5 and applies when the count is given as 0. The amount must
        // then be zero, so 100.00 and -1.00 both fail. A count of 2 and an absent count both give
        // -1, so absent is not read as zero here.
        if (row.code == 34) r = Efs_oss_1_34_Validator{info(), row.value, row.other}.validate();
        EXPECT_EQ(errorCount(r), row.errors) << row.name;
    }
    // 1.8 is 1.6 over РабОпас
    EXPECT_EQ(errorCount(tableRule<Efs_oss_1_6_Validator, Oss::VS_EFS_OSS_1_8>(vo(std::int32_t{6}), 5).validate()), 1);
}

// ---- 17.112: medical examinations and the workplace assessment

Ref<mirt::model::ClassesValuations> classes(std::int32_t c1, std::int32_t c2, std::array<std::int32_t, 4> c3,
                                            std::int32_t c4) {
    // The four entries of c3 are the subclasses 3.1 to 3.4 in that order, so index 1 is subclass
    // 3.2. Class 4 comes after them in the struct, as it does in the parameters.
    return make<mirt::model::ClassesValuations>(mirt::model::ClassesValuations{
        c1, c2, make<mirt::model::ClassValuations3>(mirt::model::ClassValuations3{c3[0], c3[1], c3[2], c3[3]}), c4});
}

// The validators here differ in type and in constructor arguments, so each row holds a function
// that builds its own rule and runs it. Nothing is validated while the table is being filled.
TEST(OssRpoRules, ExaminationsAndAssessment) {
    using I = std::int32_t;
    // Workplaces exist in classes 1 and 2 but none in classes 3 and 4, which is what 1.123 and
    // 1.124 react to.
    const auto harmless = classes(2, 1, {0, 0, 0, 0}, 0);
    // One workplace in subclass 3.2 and none elsewhere, so the answers of 1.124 depend on that
    // subclass alone.
    const auto subclass32 = classes(0, 0, {0, 1, 0, 0}, 0);
    // The same as the harmless set plus one workplace in subclass 3.3. The pair shows that this
    // one workplace turns the error of 1.123 into no result.
    const auto subclass33 = classes(2, 1, {0, 0, 1, 0}, 0);
    const struct {
        const char* name;
        std::function<ValidationResults()> run;
        int errors;
    } rows[] = {
        {"1.114 passed equal to due",
         [] {
             // The value under test is the number due and the last argument is the number who
             // passed. Equality is accepted, and one more than due is not.
             return Efs_oss_1_114_Validator{info(), vo(I{5}), 5}.validate();
         },
         0},
        {"1.114 one more passed",
         [] {
             return Efs_oss_1_114_Validator{info(), vo(I{5}), 6}.validate();
         },
         1},
        {"1.115 no РабОпас",
         [] {
             // An absent РабОпас passes just as a given 0 does, so this rule answers 0 and not -1
             // when the count is missing.
             return Efs_oss_1_115_Validator{info(), vo(I{0}), {}}.validate();
         },
         0},
        {"1.115 РабОпас 0, due 0",
         [] {
             return Efs_oss_1_115_Validator{info(), vo(I{0}), 0}.validate();
         },
         0},
        {"1.115 РабОпас 3, due 0",
         [] {
             // Three workers counted in РабОпас with nobody due for an examination is the
             // contradiction that the rule reports.
             return Efs_oss_1_115_Validator{info(), vo(I{0}), 3}.validate();
         },
         1},
        {"1.117 all zero",
         [] {
             // A sum of zero against zero is still compared and passes. An assessment of nothing
             // does not switch the rule off.
             return Efs_oss_1_117_Validator{
                 info(), vo(I{0}),
                 make<mirt::model::Valuations>(mirt::model::Valuations{0, classes(0, 0, {0, 0, 0, 0}, 0)})}
                 .validate();
         },
         0},
        {"1.117 seven over the classes",
         [] {
             // The classes add up as 2 + 1 + (1 + 0 + 0 + 2) + 1 = 7, so each subclass of class 3
             // counts separately towards the total.
             return Efs_oss_1_117_Validator{
                 info(), vo(I{7}),
                 make<mirt::model::Valuations>(mirt::model::Valuations{7, classes(2, 1, {1, 0, 0, 2}, 1)})}
                 .validate();
         },
         0},
        {"1.117 eight over the same classes",
         [] {
             // Both the tested value and the total inside the record are 8 while the classes still
             // add up to 7. The error therefore comes from the classes and not from two totals
             // that disagree.
             return Efs_oss_1_117_Validator{
                 info(), vo(I{8}),
                 make<mirt::model::Valuations>(mirt::model::Valuations{8, classes(2, 1, {1, 0, 0, 2}, 1)})}
                 .validate();
         },
         1},
        {"1.122 no average head count",
         [] {
             // Without any average head count no workplace is expected, so zero workplaces bring
             // no result.
             return Efs_oss_1_122_Validator{info(), vo(I{0}), 0}.validate();
         },
         -1},
        {"1.122 one employee, no workplace",
         [] {
             return Efs_oss_1_122_Validator{info(), vo(I{0}), 1}.validate();
         },
         1},
        {"1.122 one employee, one workplace",
         [] {
             // The condition holds here, yet the expected answer is -1 and not 0. In these rows
             // 1.122 either reports an error or stays silent, and the same is true of 1.123 and
             // 1.124 below.
             return Efs_oss_1_122_Validator{info(), vo(I{1}), 1}.validate();
         },
         -1},
        {"1.123 harmful workers, harmless classes",
         [&] {
             // Two harmful workers need a workplace in a harmful class, and the harmless set has
             // none.
             return Efs_oss_1_123_Validator{info(), vo(I{2}), harmless}.validate();
         },
         1},
        {"1.123 harmful workers, subclass 3.3",
         [&] {
             return Efs_oss_1_123_Validator{info(), vo(I{2}), subclass33}.validate();
         },
         -1},
        {"1.123 no harmful workers",
         [&] {
             // With no harmful workers the classes do not matter, so the set that failed above now
             // gives no result.
             return Efs_oss_1_123_Validator{info(), vo(I{0}), harmless}.validate();
         },
         -1},
        {"1.124 subclass 3.2, due 0",
         [&] {
             // A workplace in subclass 3.2 means somebody must be due for an examination, and here
             // the number due is 0.
             return Efs_oss_1_124_Validator{info(), vo(I{0}), subclass32, 0}.validate();
         },
         1},
        {"1.124 due 3, passed 0",
         [&] {
             // Three people are due but none has passed, so a positive number due is not enough by
             // itself. The next case has 2 passed out of 3 due and is silent, so this rule does
             // not ask the two numbers to be equal.
             return Efs_oss_1_124_Validator{info(), vo(I{3}), subclass32, 0}.validate();
         },
         1},
        {"1.124 both positive",
         [&] {
             return Efs_oss_1_124_Validator{info(), vo(I{3}), subclass32, 2}.validate();
         },
         -1},
        {"1.124 harmless classes",
         [&] {
             // The same zeros as in the first case of 1.124, but without a harmful class, so
             // nothing is asked.
             return Efs_oss_1_124_Validator{info(), vo(I{0}), harmless, 0}.validate();
         },
         -1},
    };
    // The rules are built and run here. The functions that take the class sets by reference stay
    // valid because those sets live until the end of the test.
    for (const auto& row : rows) EXPECT_EQ(errorCount(row.run()), row.errors) << row.name;
}

// "КоличРабМест" against "Всего" of "Оценки", as the assembly configures the generic rule.
TEST(OssRpoRules, WorkplacesNotFewerThanAssessed) {
    using I = std::int32_t;
    // The assessed count is a lower bound for the workplaces: 10 and 11 pass against 10, and 9
    // fails. If either side is absent there is nothing to compare and the answer is -1.
    const struct {
        const char* name;
        ValidationObject jobs;
        std::optional<I> assessed;
        int errors;
    } rows[] = {
        {"as many as assessed", vo(I{10}), 10, 0},
        {"one fewer", vo(I{9}), 10, 1},
        {"more", vo(I{11}), 10, 0},
        {"no workplace count", absent(), 10, -1},
        {"no assessed count", vo(I{9}), std::nullopt, -1},
    };
    for (const auto& row : rows) {
        // The rule comes from the factory and not from its constructor, because the kind of
        // comparison is part of how the factory sets up the generic class for 1.116.
        mirt::rules::EfsOssValidationFactory f{mirt::rules::framework::makeCatalogue(mirt::testing::catalogueRows())};
        // The second operand is wrapped by anyOf because the generic rule compares values of more
        // than one type. An empty optional goes through as "no value", which the last row depends
        // on.
        const auto rule = f.rule<CompareTwoValuesValidator, Oss::VS_EFS_OSS_1_116>(row.jobs, anyOf(row.assessed));
        EXPECT_EQ(errorCount(rule->validate({})), row.errors) << row.name;
    }
}

// ---- 17.113: the period and the correction number

TEST(OssPeriodRules, YearAndStartOfTheLastQuarter) {
    using mirt::values::makeDate;
    auto period = [](const char* code, const char* year) {
        return vo(make<mirt::model::PeriodOss>(mirt::model::PeriodOss{std::string(code), std::string(year)}), 12);
    };
    // Returns a function that gives a fixed date, so the answers do not depend on the day the
    // tests are run. The numbers are captured by copy because the function is called after this
    // helper has returned.
    auto today = [](int y, unsigned mo, unsigned day) { return [=] { return makeDate(y, mo, day); }; };
    // A period is acceptable from the first day of its last quarter. Code 12 of 2026 is refused on
    // 30 September and accepted on 1 October, and code 06 is still refused on 31 March. A period
    // of an earlier year has long begun, so the month of the check does not matter for it.
    const struct {
        const char* name;
        const char* code;
        const char* year;
        Today today;
        int yearRule, periodRule;  // answers of 1.119 and 1.120
    } rows[] = {
        {"year of the check, its last quarter begun", "12", "2026", today(2026, 10, 1), -1, -1},
        {"year of the check, the day before", "12", "2026", today(2026, 9, 30), -1, 1},
        {"first quarter on its first day", "03", "2026", today(2026, 1, 1), -1, -1},
        {"half year before April", "06", "2026", today(2026, 3, 31), -1, 1},
        {"nine months in July", "09", "2026", today(2026, 7, 1), -1, -1},
        {"next year", "03", "2027", today(2026, 12, 31), 1, 1},
        {"last year checked in January", "12", "2025", today(2026, 1, 5), -1, -1},
        {"before 2023", "12", "2022", today(2026, 1, 5), 1, -1},
    };
    for (const auto& row : rows) {
        // 1.119 sees just the year. It refuses 2027 when checked in 2026, and it refuses 2022 as
        // too early. The two rules are independent: the row for 2022 fails here but is silent in
        // 1.120, while 30 September does the opposite.
        Efs_oss_1_119_Validator yearRule{info(), vo(std::string(row.year), 13), row.today};
        Efs_oss_1_120_Validator periodRule{info(), period(row.code, row.year), row.today};
        const auto y = yearRule.validate();
        const auto p = periodRule.validate();
        EXPECT_EQ(errorCount(y), row.yearRule) << row.name;
        EXPECT_EQ(errorCount(p), row.periodRule) << row.name;
        if (row.periodRule == 1) {
            EXPECT_EQ(lineOf(p[0]->errors->at(0)), 12) << row.name;
        }
    }
}

TEST(OssPeriodRules, CorrectionNumberRequestAndAnswer) {
    // Builds the smallest report the rule can make a request from: a document id, a registration
    // number, a period and a correction number. The insurer for whom the report is filed is added
    // just when the case gives a number, so null and blank are two different cases.
    auto report = [](std::optional<std::string> forWhom) {
        mirt::model::Efs1 r;
        r.documentId = 77;
        r.employer = make<mirt::model::InsurerEfs>(mirt::model::InsurerEfs{.regNum = std::string("087-000-000001")});
        if (forWhom) r.employerForWhom = make<mirt::model::InsurerEfs>(mirt::model::InsurerEfs{.regNum = forWhom});
        r.oss = make<mirt::model::OssEfs>(mirt::model::OssEfs{
            .periodOss = make<mirt::model::PeriodOss>(mirt::model::PeriodOss{std::string("06"), std::string("2025")}),
            .correctionNumber = std::string("001")});
        return make<mirt::model::Efs1>(r);
    };
    // The number of the insurer for whom the report is filed takes precedence over the insurer's
    // own. Two spaces count as no number, so that row expects the insurer's number again.
    const struct {
        const char* name;
        std::optional<std::string> forWhom;
        const char* regNumber;
    } rows[] = {
        {"the insurer's number", std::nullopt, "087-000-000001"},
        {"the number of the insurer for whom", std::string("087-000-000002"), "087-000-000002"},
        {"a blank number for whom falls back", std::string("  "), "087-000-000001"},
    };
    for (const auto& row : rows) {
        // A rule a factory made: requests are named after its instance.
        mirt::rules::EfsOssValidationFactory factory{
            mirt::rules::framework::makeCatalogue(mirt::testing::catalogueRows())};
        const auto rule = factory.rule<Efs_oss_1_121_Validator, Oss::VS_EFS_OSS_1_121>(vo(report(row.forWhom)));
        const auto requests = rule->prepareValidation();
        // This check stops the test when it fails, because the next statement reads the first
        // request.
        ASSERT_EQ(requests.size(), 1u) << row.name;
        // The cast is to a reference, so a request of another type throws and fails the test
        // instead of giving a null pointer.
        const auto& request = dynamic_cast<const mirt::model::EfsOssPeriodRequest&>(*requests[0]);
        // Comparing the whole text checks each field at once. In particular the year and the code
        // must not be swapped, and the document id 77 must arrive as efsId.
        EXPECT_EQ(request.toString(), std::string("EfsOssPeriodRequest(regNumber=") + row.regNumber +
                                          ", ossPeriodYear=2025, ossPeriodCode=06, correctionNumber=001, efsId=77)")
            << row.name;
        // The id is the same in each row because each row has a factory of its own. Sharing one
        // factory between the rows could change the instance part of the name.
        EXPECT_EQ(request.id, "ВС.ЕФС-ОСС.1.121.0:0") << row.name;
        EXPECT_EQ(errorCount(rule->validate({})), -1) << row.name;  // no answer: nothing
    }
    // an answer that knows the correction number makes the error
    Efs_oss_1_121_Validator rule{info(), vo(report(std::nullopt))};
    // The request has to be made before the answer, because the answer below is filled from it.
    const auto requests = rule.prepareValidation();
    const auto& asked = dynamic_cast<const mirt::model::EfsOssPeriodRequest&>(*requests.at(0));
    auto answer = std::make_shared<mirt::model::EfsOssPeriodResponse>();
    // The id and the class are copied from the request so that the answer belongs to it. What
    // makes the error is exist being true: the same report with no answer gave no result above.
    answer->requestId = asked.id;
    answer->requestClass = asked.requestClass();
    answer->exist = true;
    EXPECT_EQ(errorCount(rule.validate({answer})), 1);
    // without a period no request is made
    Efs_oss_1_121_Validator none{info(), vo(make<mirt::model::Efs1>())};
    EXPECT_TRUE(none.prepareValidation().empty());
}

// ---- 17.114 and 17.121: the columns of an amount block by period

TEST(OssPeriodColumnRules, EveryPeriodCode) {
    // Code 03 expects the total to equal the three months alone, with НаКонец checked separately
    // to be zero. The later codes add НаКонец: for 09, 1000.50 + 10 + 20 + 30 = 1060.50, so
    // 1060.49 is an error. Each row also shows which rules stay silent for its code.
    const struct {
        const char* name;
        const char* code;
        Ref<mirt::model::AmountForPeriods> amounts;
        int nonNegative, atEndZero, firstQuarter, later;  // 1.104, 1.105, 1.106, 1.107
    } rows[] = {
        {"03: months by value", "03", block("300.00", "0.00", "100", "100.00", "100"), 0, 0, 0, -1},
        {"03: one cent above the months", "03", block("300.01", "0", "100", "100", "100"), 0, 0, 1, -1},
        {"03: НаКонец 5.00", "03", block("300", "5.00", "100", "100", "100"), 0, 1, 0, -1},
        {"03: НаКонец -5.00", "03", block("300", "-5.00", "100", "100", "99.99"), 0, 1, 1, -1},
        {"06: НаКонец and months", "06", block("1000", "700", "100", "100", "100"), 0, -1, -1, 0},
        {"06: total below zero", "06", block("-0.01", "0", "0", "0", "-0.01"), 1, -1, -1, 0},
        {"09: 1060.50", "09", block("1060.50", "1000.50", "10", "20", "30"), 0, -1, -1, 0},
        {"09: 1060.49", "09", block("1060.49", "1000.50", "10", "20", "30"), 0, -1, -1, 1},
        {"12: negative and adding up", "12", block("-10", "-5", "-5", "0", "0"), 1, -1, -1, 0},
        {"12: all zero", "12", block("0", "0", "0", "0", "0"), 0, -1, -1, 0},
    };
    const OptText codes[] = {"03", "06", "09", "12"};
    for (const auto& row : rows) {
        // The rules take the code as an optional text, so the plain text of the row is converted
        // once here.
        const OptText code = row.code;
        // Each row must give a total and a НаКонец, because both are dereferenced without a check.
        // They get different line numbers, 5 and 6, so that an error can be traced to the right
        // column.
        const auto total = vo(*row.amounts->totalFromBegin, 5);
        const auto atEnd = vo(*row.amounts->toBeginning, 6);
        const auto period = make<mirt::model::PeriodOss>(mirt::model::PeriodOss{code, std::string("2025")});
        // The sign is checked for each code and apart from the sums. The block for code 12 with
        // -10 = -5 + -5 + 0 + 0 is an error here but passes 1.107.
        EXPECT_EQ(errorCount(Efs_oss_1_104_Validator{info(), total, code}.validate()), row.nonNegative) << row.name;
        // Only code 03 is asked for a zero НаКонец, and a negative amount is refused as well as a
        // positive one. For the other codes the answer is -1.
        EXPECT_EQ(errorCount(Efs_oss_1_105_Validator{info(), atEnd, code}.validate()), row.atEndZero) << row.name;
        // НаКонец is left out of this sum. With 300 against three months of 100 the answer is 0
        // even when НаКонец is 5.00, and that amount is reported by 1.105 alone.
        EXPECT_EQ(errorCount(Efs_oss_1_106_Validator{info(), total, code, row.amounts}.validate()), row.firstQuarter)
            << row.name;
        EXPECT_EQ(errorCount(Efs_oss_1_107_Validator{info(), total, code, row.amounts}.validate()), row.later)
            << row.name;
        // the period totals of every block answer as 1.106 and 1.107 do
        const int first = row.firstQuarter, later = row.later;
        // From here the identifiers come in pairs, one for the first quarter and one for the later
        // periods. All pairs get the same inputs, so an identifier bound to the wrong half of its
        // pair shows up as a -1 where 0 or 1 is expected, or the other way round.
        EXPECT_EQ(
            errorCount(tableRule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_10>(total, code, row.amounts)
                           .validate()),
            first)
            << row.name;
        EXPECT_EQ(
            errorCount(tableRule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_11>(total, code, row.amounts)
                           .validate()),
            later)
            << row.name;
        EXPECT_EQ(
            errorCount(tableRule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_19>(total, code, row.amounts)
                           .validate()),
            first)
            << row.name;
        EXPECT_EQ(
            errorCount(tableRule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_20>(total, code, row.amounts)
                           .validate()),
            later)
            << row.name;
        EXPECT_EQ(
            errorCount(tableRule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_22>(total, code, row.amounts)
                           .validate()),
            first)
            << row.name;
        EXPECT_EQ(
            errorCount(tableRule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_23>(total, code, row.amounts)
                           .validate()),
            later)
            << row.name;
        EXPECT_EQ(
            errorCount(tableRule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_35>(total, code, row.amounts)
                           .validate()),
            first)
            << row.name;
        EXPECT_EQ(
            errorCount(tableRule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_36>(total, code, row.amounts)
                           .validate()),
            later)
            << row.name;
        EXPECT_EQ(
            errorCount(tableRule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_61>(total, code, row.amounts)
                           .validate()),
            first)
            << row.name;
        // The last rule of the series keeps its result, so that the contents of the error can be
        // checked and not just its presence.
        const auto r =
            tableRule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_62>(total, code, row.amounts).validate();
        EXPECT_EQ(errorCount(r), later) << row.name;
        if (later == 1) {
            EXPECT_EQ(lineOf(r[0]->errors->at(0)), 5) << row.name;
            // The error carries no expected value, so the computed sum does not appear as one.
            EXPECT_FALSE(r[0]->errors->at(0).expectedValue) << row.name;
        }
    }
    // an absent НаКонец is no result of 1.105; 1.13 is its twin over СуммаВыплИн
    EXPECT_EQ(errorCount(Efs_oss_1_105_Validator{info(), absent(), OptText("03")}.validate()), -1);
    const auto firstQuarter =
        make<mirt::model::PeriodOss>(mirt::model::PeriodOss{std::string("03"), std::string("2025")});
    // For code 03 the amount must be zero: 5 is an error and 0.00 passes by value.
    EXPECT_EQ(errorCount(Efs_oss_1_13_Validator{info(), vo(d("5")), firstQuarter}.validate()), 1);
    EXPECT_EQ(errorCount(Efs_oss_1_13_Validator{info(), vo(d("0.00")), firstQuarter}.validate()), 0);
    const auto year = make<mirt::model::PeriodOss>(mirt::model::PeriodOss{std::string("12"), std::string("2025")});
    // The same 5 brings no result for code 12, since the demand for zero belongs to the first
    // quarter.
    EXPECT_EQ(errorCount(Efs_oss_1_13_Validator{info(), vo(d("5")), year}.validate()), -1);
}

// ---- 17.122 and 17.131: payments, non-taxable amounts and the base

TEST(OssPaymentColumnRules, PaymentsAreNonTaxablePlusBase) {
    // Any of the three blocks may be null, which is how the cases without non-taxable amounts and
    // without a base are made.
    auto rssv = [](Ref<mirt::model::AmountForPeriods> paid, Ref<mirt::model::AmountForPeriods> free,
                   Ref<mirt::model::AmountForPeriods> base) {
        return make<mirt::model::Rssv>(
            mirt::model::Rssv{.paymentAmountOther = paid, .nonRefundableAmounts = free, .baseCalculus = base});
    };
    // The three blocks fit together column by column: 1000 - 200 = 800, 50 - 10 = 40, 100 - 0 =
    // 100, 200 - 50 = 150 and 300 - 100 = 200. A change to one block needs a matching change in
    // another, or the passing cases below fail.
    const auto paid = block("1000.00", "50", "100", "200", "300");
    const auto free = block("200", "10", "0", "50", "100");
    const auto base = block("800.00", "40", "100.0", "150", "200");
    const auto rOk = rssv(paid, free, base);
    // The base is filled with ones that fit nothing. If a rule read the missing non-taxable block
    // as zero it would report an error, so the -1 expected below proves that the rule stands aside
    // instead.
    const auto rNoFree = rssv(paid, nullptr, block("1", "1", "1", "1", "1"));
    // Three columns are wrong and two are right: 799.99 for 800, 99.99 for 100 and 0 for 200, with
    // 40 and 150 unchanged. Mixing them in one block shows that each rule reads its own column.
    const auto rBad = rssv(paid, free, block("799.99", "40", "99.99", "150", "0"));
    const OptText year = "12", firstQuarter = "03";
    // The total of payments is compared with 200 + 800.00 = 1000.00 from the record, and the value
    // given as the first operand is what is judged. That is why 1000.01 can fail against the same
    // record.
    EXPECT_EQ(errorCount(Efs_oss_1_12_Validator{info(), vo(d("1000.00")), rOk}.validate()), 0);
    EXPECT_EQ(errorCount(Efs_oss_1_12_Validator{info(), vo(d("1000.01")), rOk}.validate()), 1);
    EXPECT_EQ(errorCount(Efs_oss_1_12_Validator{info(), vo(d("1000")), rNoFree}.validate()), -1);
    // For НаКонец the sum is 10 + 40 = 50. The same wrong 51 is an error for code 12 and brings no
    // result for code 03, where this column is not compared.
    EXPECT_EQ(errorCount(Efs_oss_1_14_Validator{info(), vo(d("50")), year, rOk}.validate()), 0);
    EXPECT_EQ(errorCount(Efs_oss_1_14_Validator{info(), vo(d("51")), year, rOk}.validate()), 1);
    EXPECT_EQ(errorCount(Efs_oss_1_14_Validator{info(), vo(d("51")), firstQuarter, rOk}.validate()), -1);
    EXPECT_EQ(errorCount(Efs_oss_1_14_Validator{info(), vo(d("51")), year, rNoFree}.validate()), -1);

    // the base of each column is the payments less the non-taxable amounts
    const struct {
        const char* name;
        Ref<mirt::model::Rssv> rssv;
        // Position 0 belongs to 1.24 and the total, and positions 1 to 4 follow the order НаКонец,
        // first, second and third month.
        std::array<int, 5> errors;  // 1.24 to 1.28
    } rows[] = {
        {"equal by value", rOk, {0, 0, 0, 0, 0}},
        {"first month and total one cent short, third month zero", rBad, {1, 0, 1, 0, 1}},
        {"no non-taxable amounts", rNoFree, {-1, -1, -1, -1, -1}},
    };
    for (const auto& row : rows) {
        // Each row needs a base with all five columns, because they are dereferenced below. This
        // holds for the row without non-taxable amounts too.
        const auto& b = *row.rssv->baseCalculus;
        // The tested amount is passed separately from the record, and the identifier tells the
        // rule which column of payments and non-taxable amounts to subtract. The value and the
        // identifier must therefore name the same column in each of the five checks.
        EXPECT_EQ(errorCount(tableRule<Efs_oss_Difference_Amounts_Validator, Oss::VS_EFS_OSS_1_24>(
                                 vo(*b.totalFromBegin), row.rssv)
                                 .validate()),
                  row.errors[0])
            << row.name;
        EXPECT_EQ(errorCount(tableRule<Efs_oss_Difference_Amounts_Validator, Oss::VS_EFS_OSS_1_25>(vo(*b.toBeginning),
                                                                                                   row.rssv)
                                 .validate()),
                  row.errors[1])
            << row.name;
        EXPECT_EQ(errorCount(
                      tableRule<Efs_oss_Difference_Amounts_Validator, Oss::VS_EFS_OSS_1_26>(vo(*b.firstMonth), row.rssv)
                          .validate()),
                  row.errors[2])
            << row.name;
        EXPECT_EQ(errorCount(tableRule<Efs_oss_Difference_Amounts_Validator, Oss::VS_EFS_OSS_1_27>(vo(*b.secondMonth),
                                                                                                   row.rssv)
                                 .validate()),
                  row.errors[3])
            << row.name;
        EXPECT_EQ(errorCount(
                      tableRule<Efs_oss_Difference_Amounts_Validator, Oss::VS_EFS_OSS_1_28>(vo(*b.thirdMonth), row.rssv)
                          .validate()),
                  row.errors[4])
            << row.name;
    }
    // non-taxable above the payments: the base must be that negative number
    const auto negative = rssv(block("100", "0", "0", "0", "0"), block("150", "0", "0", "0", "0"), nullptr);
    EXPECT_EQ(
        errorCount(tableRule<Efs_oss_Difference_Amounts_Validator, Oss::VS_EFS_OSS_1_24>(vo(d("-50.00")), negative)
                       .validate()),
        0);
    // A base of zero is refused, which shows that the difference is not cut off at zero when the
    // non-taxable amounts are larger.
    EXPECT_EQ(
        errorCount(
            tableRule<Efs_oss_Difference_Amounts_Validator, Oss::VS_EFS_OSS_1_24>(vo(d("0")), negative).validate()),
        1);
}

// ---- 17.132 and 17.133: bounds between blocks

TEST(OssBoundRules, BaseAgainstTaxableBaseAndBlocks) {
    // Each column of the taxable base has an amount and a part for the disabled. A null for the
    // second leaves it absent, which 1.47 treats differently from the other rules on missing data.
    auto column = [](const char* total, const char* disabled) {
        return make<mirt::model::OssAmount>(mirt::model::OssAmount{od(total), od(disabled)});
    };
    auto oblBase = [&](std::int32_t type) {
        // The columns are the total, НаКонец and the three months. All five amounts differ, so a
        // rule that reads the wrong column gets a different bound. The disabled parts are absent
        // for НаКонец and the third month on purpose.
        mirt::model::BazaOss baza{column("1000.00", "100"), column("10", nullptr), column("20", "0"),
                                  column("30", "1200.5"), column("40", nullptr)};
        // Only the first part of the total group is filled, because the rules here compare bases
        // and not calculated contributions.
        return make<mirt::model::OblBase>(mirt::model::OblBase{
            .oblBaseType = type,
            .vsego = make<mirt::model::GrSumVed>(mirt::model::GrSumVed{make<mirt::model::BazaOss>(baza), nullptr})});
    };
    const auto base = oblBase(1);
    const struct {
        const char* name;
        std::function<ValidationResults()> run;
        int errors;
    } rows[] = {
        {"1.29 equal",
         [&] {
             // The base is a lower bound check by value: 1000 against 1000.00 passes, a larger
             // amount passes too, and 999.99 is an error.
             return tableRule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_29>(vo(d("1000")), base)
                 .validate();
         },
         0},
        {"1.29 greater",
         [&] {
             return tableRule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_29>(vo(d("1000.01")), base)
                 .validate();
         },
         0},
        {"1.29 one cent short",
         [&] {
             return tableRule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_29>(vo(d("999.99")), base)
                 .validate();
         },
         1},
        {"1.33 third month",
         [&] {
             // The third month of the taxable base is 40, so 39 is too little. Against any of the
             // other months 39 would pass, so the case also pins the column.
             return tableRule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_33>(vo(d("39")), base)
                 .validate();
         },
         1},
        {"1.29 no taxable base",
         [&] {
             return tableRule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_29>(vo(d("0")), nullptr)
                 .validate();
         },
         -1},
        {"1.29 type outside 1 to 3",
         [&] {
             // Zero would be below the 1000.00 of this base and so an error for a type from 1 to
             // 3. The -1 shows that the type is checked before the amounts.
             return tableRule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_29>(vo(d("0")), oblBase(5))
                 .validate();
         },
         -1},
        {"1.46 equal",
         [&] {
             // From 1.46 on the tested amount is set against the disabled part of the column, here
             // 100, and has to be equal to it.
             return tableRule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_46>(vo(d("100.00")), base)
                 .validate();
         },
         0},
        {"1.46 differs",
         [&] {
             return tableRule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_46>(vo(d("99")), base)
                 .validate();
         },
         1},
        {"1.47 absent СуммаИнв counts as 0.00",
         [&] {
             return tableRule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_47>(vo(d("0.00")), base)
                 .validate();
         },
         0},
        {"1.47 absent СуммаИнв against 5",
         [&] {
             // Five is above the 0.00 that stands in for the absent part and is still an error.
             // This tells the equality of these rules from the lower bound of 1.29 to 1.33, where
             // a larger amount passes.
             return tableRule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_47>(vo(d("5")), base)
                 .validate();
         },
         1},
        {"1.49 1200.50 against 1200.5",
         [&] {
             // The disabled part of the second month is 1200.5, and trailing zeros make no
             // difference to the comparison.
             return tableRule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_49>(vo(d("1200.50")), base)
                 .validate();
         },
         0},
        {"1.41 disabled equal to the base",
         [] {
             // Here the second operand is an upper bound: the part for the disabled may equal the
             // base of the month but not exceed it, so 10.01 against 10 fails.
             return Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator{info(), vo(d("10.00")), d("10")}.validate();
         },
         0},
        {"1.41 one cent above",
         [] {
             return Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator{info(), vo(d("10.01")), d("10")}.validate();
         },
         1},
        {"1.55 0 against 0.00",
         [] {
             return Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator{info(), vo(d("0")), d("0.00")}.validate();
         },
         0},
        {"1.55 negative below the bound",
         [] {
             // A negative amount stays under the bound of 0 and passes, since this rule compares
             // the two amounts and asks nothing about their sign.
             return Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator{info(), vo(d("-7")), d("0")}.validate();
         },
         0},
    };
    for (const auto& row : rows) EXPECT_EQ(errorCount(row.run()), row.errors) << row.name;
}

// ---- 17.141: the records of ИсчСтрахВзнос

TEST(OssRecordRules, SumsOverRecordsAndOneRecord) {
    // One payment record is shared by the first, second and fourth positions. The third has a
    // fixed amount of 1 and no ВыплИнв, which gives the cases of 1.39 and 1.53 a sum that does not
    // depend on the arguments.
    auto record = [](const char* rab, const char* inv) {
        auto pay = make<mirt::model::Viplata>(mirt::model::Viplata{od(rab), od(inv)});
        return make<mirt::model::ZapisOss>(mirt::model::ZapisOss{
            pay, pay, make<mirt::model::Viplata>(mirt::model::Viplata{od("1"), std::nullopt}), pay, nullptr});
    };
    // The amounts add up to 400 + 350.50 + 249.50 = 1000.00. The ВыплИнв add up to 1 + 2.5 = 3.5,
    // with the middle record giving none. The expected answers below are built on these two sums.
    const auto three =
        make<mirt::model::IschStraxVznos>(mirt::model::IschStraxVznos{std::vector<Ref<mirt::model::ZapisOss>>{
            record("400", "1"), record("350.50", nullptr), record("249.50", "2.5")}});
    const struct {
        const char* name;
        std::function<ValidationResults()> run;
        int errors;
    } rows[] = {
        {"1.37 base equal to the sum",
         [&] {
             // The amount has to cover the sum over the records, so 1000.00 passes, 999.99 fails
             // and a much larger 5000 passes.
             return tableRule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_37>(vo(d("1000.00")),
                                                                                                      three)
                 .validate();
         },
         0},
        {"1.37 one cent short",
         [&] {
             return tableRule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_37>(vo(d("999.99")),
                                                                                                      three)
                 .validate();
         },
         1},
        {"1.37 above the sum",
         [&] {
             return tableRule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_37>(vo(d("5000")),
                                                                                                      three)
                 .validate();
         },
         0},
        {"1.39 second month, one each",
         [&] {
             // Each of the three records brings 1, so the sum is 3 and 2.99 falls short of it.
             return tableRule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_39>(vo(d("2.99")),
                                                                                                      three)
                 .validate();
         },
         1},
        {"1.52 only given ВыплИнв count",
         [&] {
             // The record without ВыплИнв is skipped and does not spoil the sum, so 3.5 is enough
             // and 3.49 is not.
             return tableRule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_52>(vo(d("3.5")),
                                                                                                      three)
                 .validate();
         },
         0},
        {"1.52 below them",
         [&] {
             return tableRule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_52>(vo(d("3.49")),
                                                                                                      three)
                 .validate();
         },
         1},
        {"1.53 no ВыплИнв: zero",
         [&] {
             // When no record has a ВыплИнв the sum is zero and the rule still answers. An amount
             // of 0 passes, and -1 in the next case is below the sum and fails.
             return tableRule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_53>(vo(d("0")), three)
                 .validate();
         },
         0},
        {"1.53 no ВыплИнв, negative amount",
         [&] {
             return tableRule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_53>(vo(d("-1")),
                                                                                                      three)
                 .validate();
         },
         1},
        {"1.51 no records",
         [] {
             // Without the block of records there is no sum at all. The amount -1 would fail
             // against a sum of zero, so the -1 expected here shows that a missing block is not
             // taken as an empty sum.
             return tableRule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_51>(vo(d("-1")),
                                                                                                      nullptr)
                 .validate();
         },
         -1},
        {"1.108 equal",
         [] {
             // This rule looks at one record and has an upper bound: 100 against 100.00 passes and
             // 100.01 is an error.
             return Efs_oss_1_108_Validator{info(), vo(d("100")), d("100.00")}.validate();
         },
         0},
        {"1.108 one cent above",
         [] {
             return Efs_oss_1_108_Validator{info(), vo(d("100.01")), d("100")}.validate();
         },
         1},
        {"1.125 the insurer's number",
         [] {
             // The number is refused when it equals the number of the insurer itself. A match is
             // the error here, unlike in the comparisons of amounts above.
             return tableRule<Efs_oss_1_125_Validator, Oss::VS_EFS_OSS_1_125>(vo(std::string("087-000-000001")),
                                                                              "087-000-000001", std::nullopt)
                 .validate();
         },
         1},
        {"1.125 one character apart",
         [] {
             return tableRule<Efs_oss_1_125_Validator, Oss::VS_EFS_OSS_1_125>(vo(std::string("087-000-000002")),
                                                                              "087-000-000001", std::nullopt)
                 .validate();
         },
         -1},
        {"1.125 the number for whom",
         [] {
             // The first number differs and the second is equal, so a match with either one is
             // enough.
             return tableRule<Efs_oss_1_125_Validator, Oss::VS_EFS_OSS_1_125>(vo(std::string("2")), "1",
                                                                              std::string("2"))
                 .validate();
         },
         1},
        {"1.126 both numbers: one error",
         [] {
             // The number matches both at once, and the two matches are reported as a single error
             // and not counted twice.
             return tableRule<Efs_oss_1_125_Validator, Oss::VS_EFS_OSS_1_126>(vo(std::string("7")), "7",
                                                                              std::string("7"))
                 .validate();
         },
         1},
    };
    for (const auto& row : rows) EXPECT_EQ(errorCount(row.run()), row.errors) << row.name;
}

// ---- 17.142: tariffs

TEST(OssTariffRules, ResultingTariffRoundsEachShare) {
    // The discount and the premium are percentages. Each is turned into a share of three places
    // before it is used: 12.55 % is 0.1255 and becomes 0.126, so the result is 1.00 - 0.126 =
    // 0.874. In the row of small shares 0.05 % becomes 0.001 and 0.04 % becomes 0.000, which gives
    // 0.999.
    const struct {
        const char* name;
        const char* insurance;
        const char* discount;
        const char* premium;
        const char* computed;
    } rows[] = {
        {"40 % discount", "0.20", "40.00", "0.00", "0.120"},
        {"12.55 % counts as 0.126", "1.00", "12.55", "0", "0.874"},
        {"0.3145 rounds half up", "0.37", "15.00", "0", "0.315"},
        {"small shares", "1.00", "0.05", "0.04", "0.999"},
        {"surcharge", "0.20", "0.00", "50.00", "0.300"},
    };
    for (const auto& row : rows) {
        // The function takes the discount, the premium and then the insurance tariff, which is not
        // the order of the columns in the table. For the third row it works out 0.37 × 0.85 =
        // 0.3145, which rounds to 0.315.
        const Decimal result = Efs_oss_1_60_Validator::getResult(d(row.discount), d(row.premium), d(row.insurance));
        // The text is compared and not the value, so the result must also have three places: 0.12
        // instead of 0.120 would fail.
        EXPECT_EQ(result.toString(), row.computed) << row.name;
        const auto rssv = make<mirt::model::Rssv>(mirt::model::Rssv{
            .insuranceTariff = d(row.insurance), .discountTariff = d(row.discount), .premiumTariff = d(row.premium)});
        EXPECT_EQ(errorCount(Efs_oss_1_60_Validator{info(), vo(d(row.computed)), rssv}.validate()), 0) << row.name;
        // The value of(1, 3) is 0.001, the smallest step at three places. Since one step is
        // already an error, the rule allows no tolerance, unlike the rules on calculated
        // contributions below.
        const Decimal off = d(row.computed) + Decimal::of(1, 3);
        EXPECT_EQ(errorCount(Efs_oss_1_60_Validator{info(), vo(off), rssv}.validate()), 1) << row.name;
    }
    const auto noPremium =
        make<mirt::model::Rssv>(mirt::model::Rssv{.insuranceTariff = d("0.20"), .discountTariff = d("0")});
    // With the premium read as zero, 0.200 would be the right result for a tariff of 0.20 and no
    // discount. The rule reports an error all the same, so a missing premium is not replaced by
    // zero.
    EXPECT_EQ(errorCount(Efs_oss_1_60_Validator{info(), vo(d("0.200")), noPremium}.validate()), 1);
}

TEST(OssTariffRules, NoTariffOfTheCalculationBesideATaxableBase) {
    // Only the type is set, as these rules look at the type of the base and at whether the tariff
    // is there.
    auto base = [](std::int32_t type) { return make<mirt::model::OblBase>(mirt::model::OblBase{.oblBaseType = type}); };
    const auto given = vo(d("0.20"), 9);
    // Each rule belongs to one type: 1.63 to type 3, 1.64 to type 1 and 1.131 to type 2. A tariff
    // given beside a base of that type is an error, and the other two rules stay silent.
    const struct {
        const char* name;
        Ref<mirt::model::OblBase> oblBase;
        ValidationObject value;
        int rule63, rule64, rule131;
    } rows[] = {
        {"Тип 3", base(3), given, 1, -1, -1},
        {"Тип 1", base(1), given, -1, 1, -1},
        {"Тип 2", base(2), given, -1, -1, 1},
        {"no taxable base", nullptr, given, -1, -1, -1},
        {"Тип 3, element absent", base(3), absent(), 0, -1, -1},
        {"Тип 2, element absent", base(2), absent(), -1, -1, -1},
        {"Тип 1, element absent", base(1), absent(), -1, 0, -1},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(
            errorCount(
                tableRule<Efs_oss_OblBase_Tariff_Validator, Oss::VS_EFS_OSS_1_63>(row.value, row.oblBase).validate()),
            row.rule63)
            << row.name;
        EXPECT_EQ(
            errorCount(
                tableRule<Efs_oss_OblBase_Tariff_Validator, Oss::VS_EFS_OSS_1_64>(row.value, row.oblBase).validate()),
            row.rule64)
            << row.name;
        // When the tariff is absent this rule gives no result for type 2, while 1.63 and 1.64
        // answer with a pass for their types. Code that handles the three alike has to keep this
        // difference.
        EXPECT_EQ(
            errorCount(
                tableRule<Efs_oss_OblBase_Tariff_Validator, Oss::VS_EFS_OSS_1_131>(row.value, row.oblBase).validate()),
            row.rule131)
            << row.name;
    }
}

// ---- 17.151 and 17.152: calculated contributions

TEST(OssCalculatedRules, WithoutTaxableBase) {
    // All five columns of a block hold the same amount, so each rule of the family gets the same
    // figures whichever column it reads. The rate is a percentage and may be null to leave it out.
    auto rssv = [](bool lgota, const char* rate, const char* base, const char* disabled) {
        mirt::model::Rssv r{
            .finalInsuranceRate = od(rate), .baseCalculus = block(base, base, base, base, base), .lgota = lgota};
        if (disabled) r.amountDisable = block(disabled, disabled, disabled, disabled, disabled);
        return make<mirt::model::Rssv>(r);
    };
    // A rate of 0.200 is 0.2 %, so 1000000.00 gives 2000. No part is for the disabled, so nothing
    // is reduced.
    const auto plain = rssv(false, "0.200", "1000000.00", nullptr);     // C = 2000.0000
    // The part for the disabled is charged at 60 % of the rate: 400000 × 0.002 = 800 and 100000 ×
    // 0.002 × 0.6 = 120, together 920. At the full rate the result would be 1000, which one of the
    // rows uses as a wrong answer.
    const auto split = rssv(false, "0.200", "500000.00", "100000.00");  // C = 920.0000
    const auto fraction = rssv(false, "0.200", "1000100.00", nullptr);  // C = 2000.2000
    const auto upper = rssv(false, "0.200", "1000400.00", nullptr);     // C = 2000.8000
    // With relief the whole base is charged at 60 %. Without any rounding the result would be
    // 15.77776626, so the figure given here includes a rounding step on the way.
    const auto relief = rssv(true, "0.213", "12345.67", nullptr);       // C = 15.777768
    const auto reliefNoRate = rssv(true, nullptr, "12345.67", nullptr);
    // An empty block of records is enough, because its presence alone is what makes these rules
    // stand aside.
    const auto records = make<mirt::model::IschStraxVznos>();
    // An amount passes if it is at most 1 away from C, or if it, rounded to a whole number, meets
    // the floor or the ceiling of C. For C = 2000.2, 2001.45 is 1.25 off but rounds to 2001, the
    // ceiling. For C = 2000.8, 1999.50 rounds to 2000, the floor, while 1999.49 rounds to 1999 and
    // fails.
    const struct {
        const char* name;
        Ref<mirt::model::Rssv> rssv;
        const char* value;
        int lgotaFalse, lgotaTrue;  // answers of 1.65 and 1.70
    } rows[] = {
        {"within 0.5", plain, "2000.50", 0, -1},
        {"1.40 off, rounded value off too", plain, "2001.40", 1, -1},
        {"exactly 1 off", plain, "2001.00", 0, -1},
        {"rounded value meets the ceiling", fraction, "2001.45", 0, -1},
        {"rounded value meets the floor", upper, "1999.50", 0, -1},
        {"1.3 off, rounded value below the floor", upper, "1999.49", 1, -1},
        {"disabled at 60 %", split, "920.00", 0, -1},
        {"disabled at the full rate", split, "1000.00", 1, -1},
        {"relief: 16.77 within 1", relief, "16.77", -1, 0},
        {"relief: 16.78 just over 1", relief, "16.78", -1, 1},
        {"relief without a rate", reliefNoRate, "0", -1, 1},
        {"no rate, no relief", rssv(false, nullptr, "1", nullptr), "0", -1, -1},
    };
    for (const auto& row : rows) {
        // This rule applies without relief, and the next one with it, so at most one of the two
        // answers in any row. They also differ on a missing rate: here it gives no result, and
        // with relief it is an error.
        EXPECT_EQ(errorCount(tableRule<Efs_oss_Absent_OblBase_Lgota_False_Validator, Oss::VS_EFS_OSS_1_65>(
                                 vo(d(row.value)), row.rssv, nullptr)
                                 .validate()),
                  row.lgotaFalse)
            << row.name;
        // For C = 15.777768 the limit is 16.777768, so 16.77 passes. The amount 16.78 is over it
        // and rounds to 17, above the ceiling of 16, so the second way to pass does not help
        // either.
        EXPECT_EQ(errorCount(tableRule<Efs_oss_Absent_OblBase_Lgota_True_Validator, Oss::VS_EFS_OSS_1_70>(
                                 vo(d(row.value)), row.rssv, nullptr)
                                 .validate()),
                  row.lgotaTrue)
            << row.name;
        // with records, or with a taxable base, neither applies
        EXPECT_EQ(errorCount(tableRule<Efs_oss_Absent_OblBase_Lgota_False_Validator, Oss::VS_EFS_OSS_1_69>(
                                 vo(d(row.value)), row.rssv, records)
                                 .validate()),
                  -1)
            << row.name;
        EXPECT_EQ(errorCount(tableRule<Efs_oss_Absent_OblBase_Lgota_True_Validator, Oss::VS_EFS_OSS_1_74>(
                                 vo(d(row.value)), row.rssv, records)
                                 .validate()),
                  -1)
            << row.name;
    }
    // The calculation is called directly, so the tested amount of 0 plays no part. This allows the
    // exact figure to be checked, which the tolerance of 1 would hide in an answer of validate.
    const auto atEnd =
        tableRule<Efs_oss_Absent_OblBase_Lgota_False_Validator, Oss::VS_EFS_OSS_1_66>(vo(d("0")), split, nullptr);
    // Four places are expected: a quotient of three places times the one place of 0.6.
    EXPECT_EQ(atEnd.getBigDecimal(*split).toString(), "920.0000");
    // each quotient to three places, halves away from zero: 2.0005 is 2.001, 0.0005 is 0.001
    const auto half = rssv(false, "0.200", "1000.50", "0.25");
    const auto first =
        tableRule<Efs_oss_Absent_OblBase_Lgota_False_Validator, Oss::VS_EFS_OSS_1_67>(vo(d("0")), half, nullptr);
    EXPECT_EQ(first.getBigDecimal(*half).toString(), "2.0016");
    const auto relieved =
        tableRule<Efs_oss_Absent_OblBase_Lgota_True_Validator, Oss::VS_EFS_OSS_1_71>(vo(d("0")), relief, nullptr);
    // The calculation with relief returns something that may be empty, unlike the one above, so it
    // is dereferenced here. The relief record has a rate, and so a result is there.
    EXPECT_EQ(relieved.getBigDecimalResult(*relief)->toString(), "15.777768");
}

TEST(OssCalculatedRules, AgainstTheTotalOfTheTaxableBase) {
    // The calculated amounts are consistent with each other, 300 = 100 + 200 and 200 = 50 + 60 +
    // 90. All six differ, so reading the wrong column would change the answer. The first part of
    // the total group stays null, as these rules do not need it.
    auto rssv = [](std::int32_t type, bool lgota) {
        auto calculated = make<mirt::model::Calculated>(
            mirt::model::Calculated{d("300"), d("100"), d("200"), d("50"), d("60"), d("90")});
        auto base = make<mirt::model::OblBase>(mirt::model::OblBase{
            .oblBaseType = type, .vsego = make<mirt::model::GrSumVed>(mirt::model::GrSumVed{nullptr, calculated})});
        return make<mirt::model::Rssv>(mirt::model::Rssv{.oblBase = base, .lgota = lgota});
    };
    const auto records = make<mirt::model::IschStraxVznos>();
    // The amount is compared with the calculated 100 by value and without a tolerance: 100.00
    // passes and 99.99 is an error, for types 1, 2 and 3 alike. The rows that expect -1 give an
    // amount of 0, which would be an error if the comparison were made.
    const struct {
        const char* name;
        Ref<mirt::model::Rssv> rssv;
        Ref<mirt::model::IschStraxVznos> records;
        const char* atEnd;
        int errors;  // of 1.76, НаКонец
    } rows[] = {
        {"equal", rssv(1, false), nullptr, "100", 0},
        {"100.00 against 100", rssv(2, false), nullptr, "100.00", 0},
        {"one cent less", rssv(3, false), nullptr, "99.99", 1},
        {"relief", rssv(1, true), nullptr, "0", -1},
        {"with records", rssv(1, false), records, "0", -1},
        {"no taxable base", make<mirt::model::Rssv>(), nullptr, "0", -1},
    };
    // The records come before the section in the arguments, and null for them is the case in which
    // the rule applies.
    for (const auto& row : rows)
        EXPECT_EQ(errorCount(tableRule<Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator, Oss::VS_EFS_OSS_1_76>(
                                 vo(d(row.atEnd)), row.records, row.rssv)
                                 .validate()),
                  row.errors)
            << row.name;
    // Another identifier of the same class reads another column: 89 is set against the last
    // calculated amount, 90. A second check keeps the choice of the column from being tested by
    // НаКонец alone.
    EXPECT_EQ(errorCount(tableRule<Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator, Oss::VS_EFS_OSS_1_79>(
                             vo(d("89")), nullptr, rssv(1, false))
                             .validate()),
              1);
}

}  // namespace
