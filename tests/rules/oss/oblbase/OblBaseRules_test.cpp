// The rules of the taxable base "ОблБаза", made by the contributions factory with the project's
// catalogue: one table of cases per family.

#include "rules/RuleFactories.h"

#include <gtest/gtest.h>

#include "rulegen/RuleTable.h"
#include "support/CatalogueRows.h"
#include "rules/framework/RuleTestSupport.h"
#include "rules/oss/oblbase/Efs_oss_1_109_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_110_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_111_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_112_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_113_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_118_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_129_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_130_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_80_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_85_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_86_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_87_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_88_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_89_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_90_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_91_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_95_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_96_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_97_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_98_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_99_Validator.h"
#include "rules/oss/oblbase/Efs_oss_Amounts_Month_Base_Validator.h"
#include "rules/oss/oblbase/Efs_oss_BasicVed_Formula_Validator.h"
#include "rules/oss/oblbase/Efs_oss_Ske_Formula_Validator.h"

namespace {

using namespace rule_test;
using namespace mirt::model;
using mirt::model::make;
using mirt::model::Ref;
using mirt::rules::EfsOssValidationFactory;
using mirt::rules::framework::OptionalValidator;
using mirt::values::Decimal;
using namespace mirt::rules::oss;
using namespace mirt::rules::oss::oblbase;
using Oss = mirt::rules::framework::EfsOssValidationInfos;
using Text = const char*;

// Null means an absent element, "0" a present zero. The formula rules show why this matters: a
// СуммаИнв of "0" lets them calculate, an absent one gives no result.
std::optional<Decimal> amount(Text text) { return text ? std::optional(Decimal::parse(text)) : std::nullopt; }

// With one argument the column has "Всего" but no disabled part at all, which is not the same as a
// disabled part of zero. A null first argument still makes a column, only without amounts.
Ref<OssAmount> col(Text vsego, Text summaInv = nullptr) { return make<OssAmount>(amount(vsego), amount(summaInv)); }

// Columns in the order СНачала, НаКонец, ПервыйМесяц, ВторойМесяц, ТретийМесяц.
Ref<BazaOss> baza(Ref<OssAmount> snachala, Ref<OssAmount> naKonec, Ref<OssAmount> m1, Ref<OssAmount> m2,
                  Ref<OssAmount> m3) {
    // The five columns have one type and are passed by position, so two swapped arguments would
    // compile and only shift amounts between months.
    return make<BazaOss>(std::move(snachala), std::move(naKonec), std::move(m1), std::move(m2), std::move(m3));
}

// ВсегоСНачала, НаКонец, ВсегоЗаТриМес, then the three months.
Ref<Calculated> calc(Text snachala, Text naKonec, Text three, Text m1, Text m2, Text m3) {
    // Nothing checks that the amounts agree with each other; rows use this to state totals that
    // contradict their months.
    return make<Calculated>(amount(snachala), amount(naKonec), amount(three), amount(m1), amount(m2), amount(m3));
}

// Either half may be null. Rules on the base get a group without Исчислено, rules on the
// calculated amounts a group without База.
Ref<GrSumVed> group(Ref<BazaOss> b, Ref<Calculated> c = nullptr) { return make<GrSumVed>(std::move(b), std::move(c)); }

// The resulting tariff comes first among the texts because the formula tests set it alone. All
// texts share one type, so a swapped pair would not be noticed by the compiler.
Ref<BasicVed> ved(Ref<GrSumVed> g, Text totalTarif = nullptr, Text insurance = nullptr, Text discount = nullptr,
                  Text premium = nullptr, std::optional<std::string> okved = std::nullopt) {
    // The record takes its tariffs in another order than the parameters above: insurance,
    // discount, premium, and the resulting tariff last.
    return make<BasicVed>(amount(insurance), amount(discount), amount(premium), amount(totalTarif), std::move(g),
                          std::move(okved));
}

// The tariff of a СКЕ line is a single stated value, whereas a main line has separate insurance,
// discount, premium and resulting values.
Ref<Ske> ske(Ref<GrSumVed> g, Text tariff = nullptr) { return make<Ske>(amount(tariff), std::move(g)); }

// A null code gives a period that exists but has no code; codeOf turns this and a missing period
// into the same nullopt. The year is fixed, as no case here varies it.
Ref<PeriodOss> period(Text code) {
    return make<PeriodOss>(code ? std::optional<std::string>(code) : std::nullopt, std::string("2025"));
}

// The code of a period and the type of a taxable base, as the assembly hands them to the rules.
std::optional<std::string> codeOf(const Ref<PeriodOss>& p) { return p ? p->code : std::nullopt; }
// A missing block and a block without a type look the same to a rule that receives only the type.
std::optional<std::int32_t> typeOf(const Ref<OblBase>& b) { return b ? b->oblBaseType : std::nullopt; }

// The СКЕ list can be absent or present and empty. Rules 1.118 and 1.129 have a row for each, so
// callers must not fold one into the other.
Ref<OblBase> oblBase(std::optional<std::int32_t> type, std::vector<Ref<BasicVed>> veds = {},
                     std::optional<std::vector<Ref<Ske>>> skes = std::nullopt, Ref<GrSumVed> total = nullptr) {
    OblBase b;
    b.oblBaseType = type;
    b.basicVedList = std::move(veds);
    b.skeList = std::move(skes);
    b.vsego = std::move(total);
    return make<OblBase>(std::move(b));
}

ValidationObject amountAt(Text value, std::int64_t line) {
    return value ? vo(Decimal::parse(value), line) : absent(line);
}

// Holds a factory filled from the project's catalogue. Since a factory numbers the rules it makes,
// the table tests create one per row and no row depends on how many came before; the last test
// shares one among all its rows.
struct Factory {
    EfsOssValidationFactory f{mirt::rules::framework::makeCatalogue(mirt::testing::catalogueRows())};
};

// The value and its context were bound when the factory made the rule, so validate gets an empty
// argument. EXPECT is used here because the fatal ASSERT macros compile only in functions
// returning void.
mirt::rules::framework::ValidationResults run(const OptionalValidator& rule) {
    EXPECT_TRUE(rule.has_value());
    return (*rule)->validate({});
}

// Expected: -1 no result, 0 passed, n errors.
void expectErrors(const OptionalValidator& rule, int errors, const std::string& name, std::int64_t line = 0) {
    // A failed ASSERT leaves this helper only, so the caller's loop goes on with the next row. It
    // also guards the index and at(0) below, which need one result with an error in it.
    const auto results = run(rule);
    ASSERT_EQ(errorCount(results), errors) << name;
    // Rows expecting 0 or -1 are done at this point, since they have no error to inspect.
    if (errors <= 0) return;
    // Zero means the caller does not care about the line.
    if (line) {
        EXPECT_EQ(lineOf(results[0]->errors->at(0)), line) << name;
    }
    // The rules checked through this helper leave the expected value unset. Rules 1.97 and 1.99 do
    // state their amounts, so their failing rows are checked in a test of their own.
    EXPECT_FALSE(results[0]->errors->at(0).expectedValue) << name;
}

TEST(OblBaseFactory, NamesEveryRuleInOneSequenceWithItsCatalogueRow) {
    Factory fac;
    const auto first = fac.f.rule<Efs_oss_1_110_Validator, Oss::VS_EFS_OSS_1_110>(amountAt("1", 1), std::string("12"));
    // The line is null on purpose: a rule is made, and takes its number, even when its input is
    // missing.
    const auto second = fac.f.rule<Efs_oss_1_88_Validator, Oss::VS_EFS_OSS_1_88>(amountAt("1", 1), 1, nullptr);
    const auto third = fac.f.rule<Efs_oss_1_110_Validator, Oss::VS_EFS_OSS_1_110>(amountAt("1", 1), std::string("12"));
    // Two dereferences lead from the optional through the pointer to the rule. Casting to a
    // reference throws if the rule is of another kind, so the test fails there instead of reading
    // through a null pointer.
    auto basic = [](const OptionalValidator& r) -> const mirt::rules::framework::BasicValidator& {
        return dynamic_cast<const mirt::rules::framework::BasicValidator&>(**r);
    };
    EXPECT_EQ(basic(first).id(), "ВС.ЕФС-ОСС.1.110.0");
    EXPECT_EQ(basic(second).id(), "ВС.ЕФС-ОСС.1.88.1");
    EXPECT_EQ(basic(third).id(), "ВС.ЕФС-ОСС.1.110.2");
    EXPECT_EQ(basic(first).info().resultCode, 30);
    EXPECT_EQ(basic(second).info().resultCode, 20);
    // Both rules come from the same catalogue row, so they share the condition although their ids
    // differ.
    EXPECT_EQ(basic(first).info().condition, basic(third).info().condition);
}

TEST(OblBaseTotalsOverLines, BaseColumnsOfTheTotalAgainstTheLines_1_80) {
    // Only the first month of both lines and НаКонец of the main line vary; these are the places
    // where the rows put a disabled part.
    auto lines = [](Ref<OssAmount> vedFirst, Ref<OssAmount> skeFirst, Ref<OssAmount> vedNaKonec) {
        return std::pair{ved(group(baza(col("1000.00"), vedNaKonec, vedFirst, col("1"), col("1")))),
                         ske(group(baza(col("500.00"), col("0"), skeFirst, col("1"), col("1"))))};
    };
    // A disabled part missing from the total counts as zero: lines of 10.00 and -10.00 agree with
    // it, a lone 5.00 does not. Differences in several columns are still reported as one error on
    // the block, as with 1499 for 1500 and 3 for 2.
    struct Row {
        const char* name;
        Ref<BazaOss> total;
        Ref<OssAmount> vedFirst, skeFirst, vedNaKonec;
        bool withSke;
        std::optional<std::int32_t> type;
        int errors;
    } rows[] = {
        {"equal in all columns, no disabled part", baza(col("1500"), col("0"), col("20"), col("2"), col("2")),
         col("10"), col("10.00"), col("0"), true, 1, 0},
        {"disabled part absent in the total, lines of 10 and -10",
         baza(col("1500"), col("0"), col("20"), col("2"), col("2")), col("10", "10.00"), col("10", "-10.00"), col("0"),
         true, 2, 0},
        {"disabled part absent in the total's НаКонец, 5.00 in a line",
         baza(col("1500"), col("0"), col("20"), col("2"), col("2")), col("10"), col("10"), col("0", "5.00"), true, 3,
         1},
        {"two columns differ: one error", baza(col("1499"), col("0"), col("20"), col("2"), col("3")), col("10"),
         col("10"), col("0"), true, 1, 1},
        {"no СКЕ lines: no result even when the totals differ", baza(col("1"), col("0"), col("20"), col("2"), col("2")),
         col("10"), col("10"), col("0"), false, 1, -1},
        {"type outside 1 to 3", baza(col("1"), col("0"), col("20"), col("2"), col("2")), col("10"), col("10"), col("0"),
         true, 4, -1},
    };
    for (const auto& row : rows) {
        Factory fac;
        auto [v, s] = lines(row.vedFirst, row.skeFirst, row.vedNaKonec);
        // Without СКЕ lines the list is absent, not empty. That row has a total of 1 against
        // 1000.00, so its missing result shows that the rule was not applied.
        const auto block =
            oblBase(row.type, {v}, row.withSke ? std::optional(std::vector{s}) : std::nullopt, group(row.total));
        expectErrors(fac.f.rule<Efs_oss_1_80_Validator, Oss::VS_EFS_OSS_1_80>(vo(block, 77)), row.errors, row.name, 77);
    }
}

// The same comparison for Исчислено: 100.00 + 100.00 + 50.00 = 250, and the months 50 + 50 + 20 =
// 120, 25 + 25 + 20 = 70 and 25 + 25 + 10 = 60.
TEST(OblBaseTotalsOverLines, CalculatedAmountsOfTheTotalAgainstTheLines_1_118) {
    // Two main lines make sure the whole list is added up; a rule that read just the first would
    // get 150 instead of 250.
    const auto v1 = ved(group(nullptr, calc("100.00", "0", "100.00", "50", "25", "25")));
    const auto v2 = ved(group(nullptr, calc("100.00", "0", "100.00", "50", "25", "25")));
    const auto s1 = ske(group(nullptr, calc("50.00", "0", "50.00", "20", "20", "10")));
    struct Row {
        const char* name;
        Ref<Calculated> total;
        std::optional<std::vector<Ref<Ske>>> skes;
        int errors;
    } rows[] = {
        {"every amount equals the sum of the lines", calc("250", "0", "250", "120", "70", "60"), std::vector{s1}, 0},
        {"ВсегоЗаТриМес differs while the others agree", calc("250", "0", "249", "120", "70", "60"), std::vector{s1},
         1},
        {"several amounts differ: still one error", calc("1", "1", "1", "1", "1", "1"), std::vector{s1}, 1},
        {"no СКЕ lines", calc("1", "1", "1", "1", "1", "1"), std::nullopt, -1},
        {"an empty СКЕ list", calc("1", "1", "1", "1", "1", "1"), std::vector<Ref<Ske>>{}, -1},
    };
    // An empty СКЕ list acts like a missing one. Both rows hold a total of 1 in every place, which
    // would be an error if the rule compared it.
    for (const auto& row : rows) {
        Factory fac;
        const auto block = oblBase(1, {v1, v2}, row.skes, group(nullptr, row.total));
        expectErrors(fac.f.rule<Efs_oss_1_118_Validator, Oss::VS_EFS_OSS_1_118>(vo(block, 77)), row.errors, row.name,
                     77);
    }
}

TEST(OblBasePeriodTotals, SNachalaOfTheTotalAgainstItsColumns_1_81_to_1_84) {
    // СНачала "Всего" 400 / "СуммаИнв" 30.00; НаКонец 100.00 / 0; months 100.00 each, disabled 10.00, 20.00, none
    auto total = [](Text naKonec) {
        // Only "Всего" of НаКонец changes between rows. With 100.00 the sum is 100.00 + 3 × 100.00
        // = 400; with 99.99 it is 399.99 and the stated 400 fails.
        return group(
            baza(col("400", "30.00"), col(naKonec), col("100.00", "10.00"), col("100.00", "20.00"), col("100.00")));
    };
    // In the first quarter НаКонец is zero and the three months alone make 300 and, for the
    // disabled part, 10.00 + 20.00 = 30.00. The third month has no disabled part and adds nothing.
    const auto quarter =
        group(baza(col("300", "30.00"), col("0"), col("100.00", "10.00"), col("100.00", "20.00"), col("100.00")));
    // Rules 1.81 and 1.84 check "Всего", 1.82 and 1.83 the disabled part. In each pair one rule
    // serves the first quarter (1.84, 1.82) and the other the longer periods, and each gives no
    // result in the other's period.
    struct Row {
        const char* name;
        int rule;
        Text code;
        Ref<GrSumVed> vsego;
        Text value;
        std::optional<std::int32_t> type;
        int errors;
    } rows[] = {
        {"1.81: year, НаКонец and three months", 81, "12", total("100.00"), "400", 1, 0},
        {"1.81: НаКонец 99.99", 81, "12", total("99.99"), "400", 1, 1},
        {"1.81: first quarter: no result", 81, "03", total("100.00"), "400", 1, -1},
        {"1.84: first quarter", 84, "03", quarter, "300.00", 1, 0},
        {"1.84: nine months: no result", 84, "09", quarter, "300", 1, -1},
        {"1.84: one cent more", 84, "03", quarter, "300.01", 1, 1},
        {"1.82: disabled part of the quarter, the third month without one", 82, "03", quarter, "30.00", 2, 0},
        {"1.82: nine months: no result", 82, "09", quarter, "30.00", 2, -1},
        {"1.83: nine months, НаКонец without a disabled part", 83, "09", total("100.00"), "30", 3, 0},
        {"1.83: first quarter: no result", 83, "03", total("100.00"), "30", 3, -1},
        {"absent value under test fails", 84, "03", quarter, nullptr, 1, 1},
        {"type outside 1 to 3", 81, "12", total("100.00"), "1", 0, -1},
        {"absent period code", 81, nullptr, total("100.00"), "1", 1, -1},
    };
    for (const auto& row : rows) {
        Factory fac;
        // The block brings the addends, while the amount being checked is passed separately. This
        // is why 300.01 is an error although the block itself holds 300.
        const auto block = oblBase(row.type, {}, std::nullopt, row.vsego);
        const auto value = amountAt(row.value, 5);
        const auto p = period(row.code);
        // The rule code is a template argument and cannot be taken from row.rule at run time, so
        // each rule needs its own branch.
        const OptionalValidator rule =
            row.rule == 81
                ? fac.f.rule<Efs_oss_Amounts_Month_Base_Validator, Oss::VS_EFS_OSS_1_81>(value, codeOf(p), block)
            : row.rule == 82
                ? fac.f.rule<Efs_oss_Amounts_Month_Base_Validator, Oss::VS_EFS_OSS_1_82>(value, codeOf(p), block)
            : row.rule == 83
                ? fac.f.rule<Efs_oss_Amounts_Month_Base_Validator, Oss::VS_EFS_OSS_1_83>(value, codeOf(p), block)
                : fac.f.rule<Efs_oss_Amounts_Month_Base_Validator, Oss::VS_EFS_OSS_1_84>(value, codeOf(p), block);
        expectErrors(rule, row.errors, row.name, 5);
    }
}

TEST(OblBaseLineColumns, BaseSNachalaOfALine_1_85_1_86_1_95_1_96) {
    // One base serves both kinds of period: the months make 300, and with НаКонец 1000. Hence a
    // declared 1000 is an error in a quarter, where the 700 must not be counted, and correct for
    // nine months or a year.
    const auto b = baza(col("1000"), col("700"), col("100"), col("100.00"), col("100"));
    struct Row {
        const char* name;
        int rule;
        Text code;
        Text value;
        std::optional<std::int32_t> type;
        int errors;
    } rows[] = {
        {"1.85 quarter 300.00", 85, "03", "300.00", 1, 0},
        {"1.85 quarter 300.01", 85, "03", "300.01", 1, 1},
        {"1.85 nine months: no result", 85, "09", "1000", 1, -1},
        {"1.85 nine months' amounts in a quarter", 85, "03", "1000", 1, 1},
        {"1.86 nine months", 86, "09", "1000", 2, 0},
        {"1.86 half year one less", 86, "06", "999", 2, 1},
        {"1.86 quarter: no result", 86, "03", "300", 2, -1},
        {"1.95 СКЕ quarter", 95, "03", "300", 3, 0},
        {"1.95 СКЕ quarter one more", 95, "03", "301", 3, 1},
        {"1.96 СКЕ year", 96, "12", "1000.00", 1, 0},
        {"1.96 СКЕ year wrong", 96, "12", "900", 1, 1},
        {"1.96 СКЕ quarter: no result", 96, "03", "300", 1, -1},
        {"type outside 1 to 3", 85, "03", "300", 7, -1},
        {"СКЕ type outside 1 to 3", 96, "12", "1000", 0, -1},
    };
    for (const auto& row : rows) {
        Factory fac;
        const auto value = amountAt(row.value, 9);
        const auto p = period(row.code);
        // The block has a type but no lines, as the rules receive the line they check as a
        // separate argument.
        const auto block = oblBase(row.type);
        // The СКЕ line wraps the same base that 1.85 and 1.86 get directly, so all four rules work
        // on the same figures.
        const auto line = ske(group(b));
        // The rules take their context in different shapes: 1.85 and 1.86 the base itself with
        // code and type, 1.95 the whole block and period, 1.96 only the type and code taken out of
        // them.
        const OptionalValidator rule =
            row.rule == 85   ? fac.f.rule<Efs_oss_1_85_Validator, Oss::VS_EFS_OSS_1_85>(value, codeOf(p), b, row.type)
            : row.rule == 86 ? fac.f.rule<Efs_oss_1_86_Validator, Oss::VS_EFS_OSS_1_86>(value, codeOf(p), b, row.type)
            : row.rule == 95
                ? fac.f.rule<Efs_oss_1_95_Validator, Oss::VS_EFS_OSS_1_95>(value, block, p, line)
                : fac.f.rule<Efs_oss_1_96_Validator, Oss::VS_EFS_OSS_1_96>(value, typeOf(block), codeOf(p), line);
        expectErrors(rule, row.errors, row.name, 9);
    }
}

// In a quarter both totals equal the months, 100 + 100 + 100.00 = 300. Later СНачала also includes
// НаКонец: 400.00 + 100.00 = 500.00, so 399.00 makes it wrong. Rule 1.91 looks at the three-month
// total in any case: 100 + 200 + 300 = 600 passes although the СНачала beside it is 1.
TEST(OblBaseLineColumns, CalculatedTotalsOfALine_1_89_1_90_1_91_1_98) {
    struct Row {
        const char* name;
        int rule;
        Text code;
        Ref<Calculated> c;
        std::optional<std::int32_t> type;
        int errors;
    } rows[] = {
        {"1.89 quarter", 89, "03", calc("300", "0", "300.00", "100", "100", "100.00"), 1, 0},
        {"1.90 year", 90, "12", calc("500.00", "400.00", "100.00", "30", "30", "40"), 1, 0},
        {"1.90 year, НаКонец one less", 90, "12", calc("500.00", "399.00", "100.00", "30", "30", "40"), 1, 1},
        {"1.90 quarter: no result", 90, "03", calc("500.00", "400.00", "100.00", "30", "30", "40"), 1, -1},
        {"1.89 half year: no result", 89, "06", calc("500", "400", "100", "30", "30", "40"), 1, -1},
        {"1.91 three months", 91, "06", calc("1", "0", "600", "100.00", "200.00", "300.00"), 2, 0},
        {"1.91 three months one cent more", 91, "06", calc("1", "0", "600.01", "100.00", "200.00", "300.00"), 2, 1},
        {"1.91 type outside 1 to 3", 91, "06", calc("1", "0", "600.01", "100", "200", "300"), 4, -1},
        {"1.98 СКЕ year", 98, "12", calc("500.00", "400.00", "100.00", "30", "30", "40"), 3, 0},
        {"1.98 СКЕ nine months wrong", 98, "09", calc("501", "400", "100", "30", "30", "40"), 3, 1},
        {"1.98 СКЕ quarter: no result", 98, "03", calc("300", "0", "300", "100", "100", "100"), 3, -1},
    };
    for (const auto& row : rows) {
        Factory fac;
        const auto line = ved(group(nullptr, row.c));
        const auto skeLine = ske(group(nullptr, row.c));
        // Both checked amounts are read back from the row's own Исчислено, so each row must state
        // its first and third amount. The temporary string lives to the end of the statement, long
        // enough for amountAt to parse it.
        const auto s = amountAt(row.c->snachalaTotal->toPlainString().c_str(), 11);
        const auto t = amountAt(row.c->threeMonthTotal->toPlainString().c_str(), 12);
        const auto code = std::optional<std::string>(row.code);
        const OptionalValidator rule =
            row.rule == 89   ? fac.f.rule<Efs_oss_1_89_Validator, Oss::VS_EFS_OSS_1_89>(s, t, code, row.type, row.c)
            : row.rule == 90 ? fac.f.rule<Efs_oss_1_90_Validator, Oss::VS_EFS_OSS_1_90>(s, code, row.type, line)
            : row.rule == 91 ? fac.f.rule<Efs_oss_1_91_Validator, Oss::VS_EFS_OSS_1_91>(t, row.type, line)
                             : fac.f.rule<Efs_oss_1_98_Validator, Oss::VS_EFS_OSS_1_98>(
                                   s, typeOf(oblBase(row.type)), codeOf(period(row.code)), skeLine);
        expectErrors(rule, row.errors, row.name, row.rule == 91 ? 12 : 11);
    }
}

TEST(OblBaseLineColumns, QuarterOfAMainActivityLineNamesBothElements_1_89) {
    Factory fac;
    const auto c = calc("300", "0", "299", "100", "100", "100");
    for (const char* three : {"299", "300"}) {
        // the months add up to 300 in both; the second fails on its ВсегоСНачала alone
        const auto declared = three == std::string("299") ? "300" : "301";
        const auto results = run(fac.f.rule<Efs_oss_1_89_Validator, Oss::VS_EFS_OSS_1_89>(
            amountAt(declared, 11), amountAt(three, 12), "03", 1, c));
        // The count comes first because at(1) below needs the second error to exist.
        ASSERT_EQ(errorCount(results), 2) << three;
        EXPECT_EQ(lineOf(results[0]->errors->at(0)), 11);
        EXPECT_EQ(lineOf(results[0]->errors->at(1)), 12);
        // The second error carries its own result code and, like the first, no expected value.
        EXPECT_EQ(results[0]->errors->at(1).resultCode, 30);
        EXPECT_FALSE(results[0]->errors->at(1).expectedValue);
    }
}

TEST(OblBaseLineColumns, SkeTotalsStateTheirAmounts_1_97_1_99) {
    // The texts are compared whole, including line breaks and quotation marks. The sums in them
    // follow from the months: 100 + 100.5 + 100 = 300.5, 30 + 30 + 31 = 91 and -2.50 - 2.50 + 0.01
    // = -4.99. Scale matters only in the wording; 91.00 against 91 passes.
    struct Row {
        const char* name;
        int rule;
        Text code;
        Ref<Calculated> c;
        const char* expected;  // nullptr: passes; "": no result
    } rows[] = {
        {"1.97 three-month total one less", 97, "03", calc("300", "0", "299", "100", "100", "100"),
         "Проверяемая сумма равна: 300\n"
         "Сумма элементов ‘ЕФС:Всего’ блоков ‘ЕФС:ПервыйМесяц’, ‘ЕФС:ВторойМесяц’, ‘ЕФС:ТретийМесяц’ блока "
         "‘ЕФС:Исчислено’ блока ‘СКЕ’ блока ‘ОблБаза’ блока ‘РССВ’ равна: 300\n"
         "Элемент ‘ЕФС:ВсегоЗаТриМес’ блока ‘ЕФС:Исчислено’ блока ‘СКЕ’ блока ‘ОблБаза’ блока ‘РССВ’ равен: 299"},
        {"1.97 months keep the widest scale", 97, "03", calc("300", "0", "300", "100", "100.5", "100"),
         "Проверяемая сумма равна: 300\n"
         "Сумма элементов ‘ЕФС:Всего’ блоков ‘ЕФС:ПервыйМесяц’, ‘ЕФС:ВторойМесяц’, ‘ЕФС:ТретийМесяц’ блока "
         "‘ЕФС:Исчислено’ блока ‘СКЕ’ блока ‘ОблБаза’ блока ‘РССВ’ равна: 300.5\n"
         "Элемент ‘ЕФС:ВсегоЗаТриМес’ блока ‘ЕФС:Исчислено’ блока ‘СКЕ’ блока ‘ОблБаза’ блока ‘РССВ’ равен: 300"},
        {"1.97 quarter", 97, "03", calc("300.00", "0", "300", "100", "100", "100.00"), nullptr},
        {"1.97 year: no result", 97, "12", calc("1", "0", "2", "3", "4", "5"), ""},
        {"1.99 any period", 99, "12", calc("1", "0", "90", "30", "30", "31"),
         "Проверяемая сумма равна: 90\n"
         "Сумма элементов ‘ЕФС:ПервыйМесяц’, ‘ЕФС:ВторойМесяц’, ‘ЕФС:ТретийМесяц’ блока ‘ЕФС:Исчислено’ блока "
         "‘СКЕ’ блока ‘ОблБаза’ блока ‘РССВ’ равна: 91"},
        {"1.99 negative and fractional amounts", 99, "03", calc("1", "0", "-5", "-2.50", "-2.50", "0.01"),
         "Проверяемая сумма равна: -5\n"
         "Сумма элементов ‘ЕФС:ПервыйМесяц’, ‘ЕФС:ВторойМесяц’, ‘ЕФС:ТретийМесяц’ блока ‘ЕФС:Исчислено’ блока "
         "‘СКЕ’ блока ‘ОблБаза’ блока ‘РССВ’ равна: -4.99"},
        {"1.99 equal", 99, "09", calc("1", "0", "91.00", "30", "30", "31"), nullptr},
    };
    for (const auto& row : rows) {
        Factory fac;
        const auto block = oblBase(1);
        const OptionalValidator rule =
            row.rule == 97
                ? fac.f.rule<Efs_oss_1_97_Validator, Oss::VS_EFS_OSS_1_97>(
                      amountAt(row.c->snachalaTotal->toPlainString().c_str(), 11), block, period(row.code), row.c)
                : fac.f.rule<Efs_oss_1_99_Validator, Oss::VS_EFS_OSS_1_99>(
                      amountAt(row.c->threeMonthTotal->toPlainString().c_str(), 12), typeOf(block),
                      ske(group(nullptr, row.c)));
        const auto results = run(rule);
        // The null test has to come before the text is dereferenced to tell an empty one, which
        // means no result, from a message.
        if (!row.expected) {
            EXPECT_EQ(errorCount(results), 0) << row.name;
        } else if (!*row.expected) {
            EXPECT_EQ(errorCount(results), -1) << row.name;
        } else {
            ASSERT_EQ(errorCount(results), 1) << row.name;
            // This exact text is why the failing rows cannot go through expectErrors, which
            // requires the expected value to be unset.
            EXPECT_EQ(results[0]->errors->at(0).expectedValue, std::string(row.expected)) << row.name;
            EXPECT_EQ(lineOf(results[0]->errors->at(0)), row.rule == 97 ? 11 : 12) << row.name;
        }
    }
}

// The named figures fit (Всего − СуммаИнв) × rate + СуммаИнв × rate × 0.6: 80000 × 0.002 = 160
// plus 20000 × 0.002 × 0.6 = 24 makes 184. The rate is a hundredth of the tariff, rounded half up
// to three places: 1.24 gives 0.012 and 0.25 gives 0.003.
TEST(OblBaseFormulas, ContributionOfALineInWholeRoubles_1_88_1_92_to_1_94_1_100_to_1_103) {
    // The order matters: every СКЕ kind stands after the main-line kinds, and skeKind below is a
    // plain >= SKE_1_100. A new main-line kind has to go before that one.
    enum Kind { SNACHALA_1_88, MONTH_1_92, MONTH_1_93, MONTH_1_94, SKE_1_100, SKE_1_101, SKE_1_102, SKE_1_103 };
    struct Row {
        const char* name;
        Kind kind;
        Ref<OssAmount> column;
        Text tariff;
        Text declared;
        int errors;
    } rows[] = {
        {"rate 0.002, formula 184: 184.50", MONTH_1_92, col("100000.00", "20000.00"), "0.200", "184.50", 0},
        {"rate 0.002, formula 184: 183.51", MONTH_1_93, col("100000.00", "20000.00"), "0.200", "183.51", 0},
        {"183.50 rounds half down to 183", MONTH_1_94, col("100000.00", "20000.00"), "0.200", "183.50", 1},
        {"184.51", MONTH_1_92, col("100000.00", "20000.00"), "0.200", "184.51", 1},
        {"rate of 1.24 is 0.012: 120.00", SKE_1_101, col("10000.00", "0.00"), "1.24", "120.00", 0},
        {"rate of 1.24 is 0.012: 124.00", SKE_1_102, col("10000.00", "0.00"), "1.24", "124.00", 1},
        {"rate of 0.25 is 0.003", SKE_1_103, col("10000.00", "0.00"), "0.25", "30", 0},
        {"formula 23.89134: 22.51 and up", SKE_1_100, col("12345.67", "1000.00"), "0.20", "22.51", 0},
        {"formula 23.89134: up to 24.50", SKE_1_100, col("12345.67", "1000.00"), "0.20", "24.50", 0},
        {"formula 23.89134: 22.50", SKE_1_101, col("12345.67", "1000.00"), "0.20", "22.50", 1},
        {"formula 23.89134: 24.51", SKE_1_102, col("12345.67", "1000.00"), "0.20", "24.51", 1},
        {"negative declared amount rounds toward zero", SKE_1_103, col("-1250.00", "0"), "0.20", "-2.50", 0},
        {"184 and 184.00 alike", MONTH_1_93, col("100000.00", "20000.00"), "0.200", "184", 0},
        {"no disabled part: no result", MONTH_1_92, col("100000.00"), "0.200", "1", -1},
        {"СКЕ without disabled part: no result", SKE_1_101, col("100000.00"), "0.20", "1", -1},
        {"main line without ТарифУчСкидНадб: no result", MONTH_1_94, col("100000.00", "0"), nullptr, "1", -1},
        {"1.88 on СНачала: 184.50", SNACHALA_1_88, col("100000.00", "20000.00"), "0.200", "184.50", 0},
        {"1.88 on СНачала: 183.50", SNACHALA_1_88, col("100000.00", "20000.00"), "0.200", "183.50", 1},
        {"1.88 rate of 1.234 is 0.012: 120.00", SNACHALA_1_88, col("10000.00", "0.00"), "1.234", "120.00", 0},
        {"1.88 rate of 1.234 is 0.012: 123.40", SNACHALA_1_88, col("10000.00", "0.00"), "1.234", "123.40", 1},
        {"1.88 without disabled part: no result", SNACHALA_1_88, col("10000.00"), "1.234", "1", -1},
        {"1.88 without ТарифУчСкидНадб: no result", SNACHALA_1_88, col("10000.00", "0"), nullptr, "1", -1},
    };
    // The declared amount is rounded to whole roubles, a half toward zero, and must then lie less
    // than one rouble from the formula. For 23.89134, 22.51 becomes 23 and 24.50 becomes 24, both
    // accepted; 22.50 becomes 22 and 24.51 becomes 25, both errors. For 184 exactly, 183 and 185
    // are already a full rouble away.
    for (const auto& row : rows) {
        Factory fac;
        // This column has a disabled part of zero, so in the rows that expect no result a rule
        // reading the wrong column would calculate and give itself away.
        const auto other = col("999999", "0");
        const auto value = amountAt(row.declared, 13);
        const bool skeKind = row.kind >= SKE_1_100;
        // the rule's own column carries the case, every other column a value that would fail
        auto columnFor = [&](Kind k) { return k == row.kind ? row.column : other; };
        // Rules 1.88 and 1.100 work on СНачала and the other six on one month each. No rule in the
        // table uses НаКонец, so it holds the failing value in every row.
        const auto b = skeKind ? baza(columnFor(SKE_1_100), other, columnFor(SKE_1_101), columnFor(SKE_1_102),
                                      columnFor(SKE_1_103))
                               : baza(columnFor(SNACHALA_1_88), other, columnFor(MONTH_1_92), columnFor(MONTH_1_93),
                                      columnFor(MONTH_1_94));
        // Base and tariff go into a main line and a СКЕ line alike; the switch then picks the one
        // its rule takes. In a main line the tariff is the resulting one, so a null there leaves
        // the rule without a rate.
        const auto line = ved(group(b), row.tariff);
        const auto skeLine = ske(group(b), row.tariff);
        OptionalValidator rule;
        // Each Kind has its case, so the rule is set before expectErrors uses it. The three month
        // rules share one class, as do the four СКЕ rules, and the template code selects the
        // column.
        switch (row.kind) {
            case SNACHALA_1_88:
                rule = fac.f.rule<Efs_oss_1_88_Validator, Oss::VS_EFS_OSS_1_88>(value, 1, line);
                break;
            case MONTH_1_92:
                rule = fac.f.rule<Efs_oss_BasicVed_Formula_Validator, Oss::VS_EFS_OSS_1_92>(value, line);
                break;
            case MONTH_1_93:
                rule = fac.f.rule<Efs_oss_BasicVed_Formula_Validator, Oss::VS_EFS_OSS_1_93>(value, line);
                break;
            case MONTH_1_94:
                rule = fac.f.rule<Efs_oss_BasicVed_Formula_Validator, Oss::VS_EFS_OSS_1_94>(value, line);
                break;
            case SKE_1_100:
                rule = fac.f.rule<Efs_oss_Ske_Formula_Validator, Oss::VS_EFS_OSS_1_100>(value, skeLine);
                break;
            case SKE_1_101:
                rule = fac.f.rule<Efs_oss_Ske_Formula_Validator, Oss::VS_EFS_OSS_1_101>(value, skeLine);
                break;
            case SKE_1_102:
                rule = fac.f.rule<Efs_oss_Ske_Formula_Validator, Oss::VS_EFS_OSS_1_102>(value, skeLine);
                break;
            case SKE_1_103:
                rule = fac.f.rule<Efs_oss_Ske_Formula_Validator, Oss::VS_EFS_OSS_1_103>(value, skeLine);
                break;
        }
        expectErrors(rule, row.errors, row.name, 13);
    }
}

// A declared 1 is far from the formula's 184, so the missing result for type 4 and for no type
// shows that the type is tested before the amounts. With type 3 the same line is calculated and
// 184 passes.
TEST(OblBaseFormulas, ContributionFromTheStartOfTheYearNeedsTheAdmittedType_1_88) {
    Factory fac;
    // Everything except СНачала is zero, so a calculation from another column would give 0 instead
    // of 184.
    const auto line = ved(group(baza(col("100000.00", "20000.00"), col("0"), col("0"), col("0"), col("0"))), "0.200");
    expectErrors(fac.f.rule<Efs_oss_1_88_Validator, Oss::VS_EFS_OSS_1_88>(amountAt("1", 1), 4, line), -1, "type 4");
    expectErrors(fac.f.rule<Efs_oss_1_88_Validator, Oss::VS_EFS_OSS_1_88>(amountAt("1", 1), std::nullopt, line), -1,
                 "no type");
    expectErrors(fac.f.rule<Efs_oss_1_88_Validator, Oss::VS_EFS_OSS_1_88>(amountAt("184", 1), 3, line), 0, "type 3");
}

// The percentages are added before they are applied: 0.20 × (1 − 0.10 + 0.05) = 0.190, whereas one
// after the other they would give 0.189. The result is rounded half up to three places: 1.70 ×
// 1.235 = 2.0995 becomes 2.100. An absent discount or premium changes nothing.
TEST(OblBaseTariff, ResultingTariffOfAMainActivityLine_1_87) {
    struct Row {
        const char* name;
        Text insurance, discount, premium, declared;
        int errors;
    } rows[] = {
        {"discount 40: 0.120", "0.20", "40", nullptr, "0.120", 0},
        {"discount 40: 0.121", "0.20", "40", nullptr, "0.121", 1},
        {"premium 23.50: 2.0995 rounds half up", "1.70", nullptr, "23.50", "2.100", 0},
        {"premium 23.50: 2.099", "1.70", nullptr, "23.50", "2.099", 1},
        {"neither: the insurance tariff", "0.20", nullptr, nullptr, "0.200", 0},
        {"scale does not matter", "0.20", nullptr, nullptr, "0.2", 0},
        {"discount and premium", "0.20", "10", "5", "0.190", 0},
    };
    for (const auto& row : rows) {
        Factory fac;
        // The arguments follow ved, with the declared tariff first. It is also the value under
        // test, so the line and the checked element always agree.
        const auto line = ved(nullptr, row.declared, row.insurance, row.discount, row.premium);
        expectErrors(fac.f.rule<Efs_oss_1_87_Validator, Oss::VS_EFS_OSS_1_87>(amountAt(row.declared, 3), line),
                     row.errors, row.name, 3);
    }
}

TEST(OblBaseTotalLine, DisabledPartAndCalculatedTotals_1_109_to_1_113) {
    // The months stay at 100 each with a matching three-month total of 300; only СНачала and
    // НаКонец are left to the row.
    const auto c = [](Text snachala, Text naKonec) { return calc(snachala, naKonec, "300", "100", "100", "100.00"); };
    // Rule 1.109 lets the disabled part reach "Всего" but not exceed it. Rule 1.110 forbids a
    // negative amount, and answers only for a code it knows. Rule 1.111 wants zero in the first
    // quarter and is silent for the half year.
    struct Row {
        const char* name;
        int rule;
        Text code;
        Text value;
        Text second;  // 1.109: "Всего"; 1.112, 1.113: НаКонец of Исчислено
        int errors;
    } rows[] = {
        {"1.109 equal by value", 109, "12", "1000.00", "1000", 0},
        {"1.109 one cent above", 109, "12", "1000.01", "1000", 1},
        {"1.110 zero", 110, "12", "0", nullptr, 0},
        {"1.110 negative", 110, "12", "-0.01", nullptr, 1},
        {"1.110 code outside the set", 110, "13", "-1", nullptr, -1},
        {"1.110 no code", 110, nullptr, "-1", nullptr, -1},
        {"1.111 quarter zero", 111, "03", "0.00", nullptr, 0},
        {"1.111 quarter five", 111, "03", "5", nullptr, 1},
        {"1.111 half year: no result", 111, "06", "5", nullptr, -1},
        {"1.112 quarter, whatever НаКонец holds", 112, "03", "300", "77", 0},
        {"1.112 quarter wrong", 112, "03", "301", "0", 1},
        {"1.112 nine months: no result", 112, "09", "1000", "700", -1},
        {"1.113 nine months", 113, "09", "1000", "700", 0},
        {"1.113 nine months without НаКонец in the total", 113, "09", "300", "700", 1},
        {"1.113 quarter: no result", 113, "03", "300", "0", -1},
    };
    for (const auto& row : rows) {
        Factory fac;
        const auto value = amountAt(row.value, 21);
        const auto code = row.code ? std::optional<std::string>(row.code) : std::nullopt;
        OptionalValidator rule;
        switch (row.rule) {
            case 109:
                rule = fac.f.rule<Efs_oss_1_109_Validator, Oss::VS_EFS_OSS_1_109>(value, amount(row.second));
                break;
            case 110:
                rule = fac.f.rule<Efs_oss_1_110_Validator, Oss::VS_EFS_OSS_1_110>(value, code);
                break;
            case 111:
                rule = fac.f.rule<Efs_oss_1_111_Validator, Oss::VS_EFS_OSS_1_111>(value, code);
                break;
            case 112:
                // In a quarter the months alone count, 3 × 100 = 300, so the row with 77 in
                // НаКонец still passes.
                rule = fac.f.rule<Efs_oss_1_112_Validator, Oss::VS_EFS_OSS_1_112>(value, codeOf(period(row.code)),
                                                                                  c(row.value, row.second));
                break;
            case 113:
                // СНачала inside Исчислено stays at 1000 whatever the row declares. The row
                // declaring 300 must fail against 700 + 300 = 1000, which shows that the passed
                // value is compared and not the one in the block.
                rule = fac.f.rule<Efs_oss_1_113_Validator, Oss::VS_EFS_OSS_1_113>(value, codeOf(period(row.code)),
                                                                                  c("1000", row.second));
                break;
        }
        expectErrors(rule, row.errors, row.name, 21);
    }
}

// Outside type 2 the rule does not answer, even for ten lines with a СКЕ. Within it an empty СКЕ
// list is accepted and a single СКЕ is an error.
TEST(OblBaseStructure, TypeTwoHasAtMostTwoMainLinesAndNoSke_1_129) {
    // The lines carry no amounts, because only their number matters here.
    const auto line = ved(nullptr);
    const auto unit = ske(nullptr);
    struct Row {
        const char* name;
        std::optional<std::int32_t> type;
        std::size_t lines;
        std::optional<std::vector<Ref<Ske>>> skes;
        int errors;
    } rows[] = {
        {"two lines, no СКЕ", 2, 2, std::nullopt, 0},
        {"an empty СКЕ list counts as none", 2, 1, std::vector<Ref<Ske>>{}, 0},
        {"three lines", 2, 3, std::nullopt, 1},
        {"with a СКЕ", 2, 1, std::vector{unit}, 1},
        {"type 1 is not this rule's", 1, 3, std::nullopt, -1},
        {"type 3 is not this rule's", 3, 10, std::vector{unit}, -1},
    };
    for (const auto& row : rows) {
        Factory fac;
        // The parentheses make a vector of row.lines entries that all point to the same line,
        // which is enough for a rule that counts.
        const auto block = oblBase(row.type, std::vector<Ref<BasicVed>>(row.lines, line), row.skes);
        expectErrors(fac.f.rule<Efs_oss_1_129_Validator, Oss::VS_EFS_OSS_1_129>(vo(block, 40)), row.errors, row.name,
                     40);
    }
}

// Codes are compared character by character, so 85.1 and 85.10 differ although they are equal as
// numbers. An employer without a code is an error and not a missing result, unlike most absent
// inputs in the last test.
TEST(OblBaseStructure, ActivityCodeOfTypeTwoLines_1_130) {
    struct Row {
        const char* name;
        std::optional<std::int32_t> type;
        std::optional<std::string> line, employer;
        int errors;
    } rows[] = {
        {"same code", 2, "85.11", "85.11", 0},
        {"other code", 2, "85.12", "85.11", 1},
        {"codes compare as text", 2, "85.1", "85.10", 1},
        {"employer without a code", 2, "85.11", std::nullopt, 1},
        {"type 1", 1, "85.12", "85.11", -1},
        {"type 3", 3, "85.12", "85.11", -1},
    };
    for (const auto& row : rows) {
        Factory fac;
        // The activity code is the last parameter of ved, so the tariffs before it are passed as
        // null.
        const auto line = ved(nullptr, nullptr, nullptr, nullptr, nullptr, row.line);
        expectErrors(
            fac.f.rule<Efs_oss_1_130_Validator, Oss::VS_EFS_OSS_1_130>(vo(line, 50), oblBase(row.type), row.employer),
            row.errors, row.name, 50);
    }
}

}  // namespace

namespace {

// Against the schema a model may lack what the rules add up: they give no result rather than fail
// or stop the run; only the period totals of the block report an absent value under test.
TEST(OblBaseRules, AbsentInputsGiveNoResult) {
    // The rules are all made while the table is built and run only in the loop at the end, so
    // making a rule from missing input must work as well as running it.
    Factory fac;
    const auto none = absent(1);
    // The checked value is present in most rows, so the missing result must come from the other
    // input.
    const auto some = amountAt("1", 1);
    // Every block of this line exists, but none of its amounts do. The resulting tariff is given,
    // so 1.92 lacks only its column; the insurance tariff is not, which is what stops 1.87.
    const auto emptyLine = ved(group(baza(col(nullptr), col(nullptr), col(nullptr), col(nullptr), col(nullptr)),
                                     calc(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)),
                               "0.200", nullptr);
    // The group is there without База and Исчислено, one level less than in the line above, so
    // rules must check the blocks before the amounts inside them.
    const auto emptyUnit = ske(group(nullptr, nullptr));
    // Both lists also end in a null entry, so 1.80 and 1.118 have to cope with it while adding up
    // the lines. The total has a group without blocks.
    const auto emptyBlock =
        oblBase(1, {emptyLine, nullptr}, std::vector<Ref<Ske>>{emptyUnit, nullptr}, group(nullptr, nullptr));
    // Each period rule gets a code it answers for: 03 for those of the first quarter, 12 for those
    // of the longer periods. With the wrong code the missing result would come from the period and
    // prove nothing about absent input. For the same reason 1.130 without a line gets a block of
    // type 2.
    const auto p = period("03");
    const struct {
        const char* name;
        OptionalValidator rule;
    } rows[] = {
        {"1.80 lines without amounts", fac.f.rule<Efs_oss_1_80_Validator, Oss::VS_EFS_OSS_1_80>(vo(emptyBlock))},
        {"1.80 no block", fac.f.rule<Efs_oss_1_80_Validator, Oss::VS_EFS_OSS_1_80>(none)},
        {"1.81 no block",
         fac.f.rule<Efs_oss_Amounts_Month_Base_Validator, Oss::VS_EFS_OSS_1_81>(some, codeOf(period("12")), nullptr)},
        {"1.84 total without База",
         fac.f.rule<Efs_oss_Amounts_Month_Base_Validator, Oss::VS_EFS_OSS_1_84>(some, codeOf(p), emptyBlock)},
        {"1.85 no base", fac.f.rule<Efs_oss_1_85_Validator, Oss::VS_EFS_OSS_1_85>(some, codeOf(p), nullptr, 1)},
        {"1.85 columns without amounts",
         fac.f.rule<Efs_oss_1_85_Validator, Oss::VS_EFS_OSS_1_85>(some, codeOf(p), emptyLine->grSumVed->baza, 1)},
        {"1.87 no СтраховойТариф", fac.f.rule<Efs_oss_1_87_Validator, Oss::VS_EFS_OSS_1_87>(some, emptyLine)},
        {"1.88 no line", fac.f.rule<Efs_oss_1_88_Validator, Oss::VS_EFS_OSS_1_88>(some, 1, nullptr)},
        {"1.89 no Исчислено", fac.f.rule<Efs_oss_1_89_Validator, Oss::VS_EFS_OSS_1_89>(some, some, "03", 1, nullptr)},
        {"1.89 months absent", fac.f.rule<Efs_oss_1_89_Validator, Oss::VS_EFS_OSS_1_89>(
                                   some, some, "03", 1, emptyLine->grSumVed->calculated)},
        {"1.90 no line", fac.f.rule<Efs_oss_1_90_Validator, Oss::VS_EFS_OSS_1_90>(some, "12", 1, nullptr)},
        {"1.91 amounts absent", fac.f.rule<Efs_oss_1_91_Validator, Oss::VS_EFS_OSS_1_91>(some, 1, emptyLine)},
        {"1.92 column without amounts",
         fac.f.rule<Efs_oss_BasicVed_Formula_Validator, Oss::VS_EFS_OSS_1_92>(some, emptyLine)},
        {"1.95 no line", fac.f.rule<Efs_oss_1_95_Validator, Oss::VS_EFS_OSS_1_95>(some, emptyBlock, p, nullptr)},
        {"1.96 line without groups", fac.f.rule<Efs_oss_1_96_Validator, Oss::VS_EFS_OSS_1_96>(
                                         some, typeOf(emptyBlock), codeOf(period("12")), emptyUnit)},
        {"1.97 no Исчислено", fac.f.rule<Efs_oss_1_97_Validator, Oss::VS_EFS_OSS_1_97>(some, emptyBlock, p, nullptr)},
        {"1.98 line without groups", fac.f.rule<Efs_oss_1_98_Validator, Oss::VS_EFS_OSS_1_98>(
                                         some, typeOf(emptyBlock), codeOf(period("12")), emptyUnit)},
        {"1.99 no line", fac.f.rule<Efs_oss_1_99_Validator, Oss::VS_EFS_OSS_1_99>(some, typeOf(emptyBlock), nullptr)},
        {"1.100 no line", fac.f.rule<Efs_oss_Ske_Formula_Validator, Oss::VS_EFS_OSS_1_100>(some, nullptr)},
        {"1.103 line without groups",
         fac.f.rule<Efs_oss_Ske_Formula_Validator, Oss::VS_EFS_OSS_1_103>(some, emptyUnit)},
        {"1.109 no Всего", fac.f.rule<Efs_oss_1_109_Validator, Oss::VS_EFS_OSS_1_109>(some, std::nullopt)},
        {"1.110 no value", fac.f.rule<Efs_oss_1_110_Validator, Oss::VS_EFS_OSS_1_110>(none, "12")},
        {"1.111 no value", fac.f.rule<Efs_oss_1_111_Validator, Oss::VS_EFS_OSS_1_111>(none, "03")},
        {"1.112 no Исчислено", fac.f.rule<Efs_oss_1_112_Validator, Oss::VS_EFS_OSS_1_112>(some, codeOf(p), nullptr)},
        {"1.113 no value", fac.f.rule<Efs_oss_1_113_Validator, Oss::VS_EFS_OSS_1_113>(
                               none, codeOf(period("12")), calc("1", "1", "1", "1", "1", "1"))},
        {"1.118 lines without amounts", fac.f.rule<Efs_oss_1_118_Validator, Oss::VS_EFS_OSS_1_118>(vo(emptyBlock))},
        {"1.129 no block", fac.f.rule<Efs_oss_1_129_Validator, Oss::VS_EFS_OSS_1_129>(none)},
        {"1.130 no line",
         fac.f.rule<Efs_oss_1_130_Validator, Oss::VS_EFS_OSS_1_130>(none, oblBase(2), std::string("1"))},
        {"1.130 no block",
         fac.f.rule<Efs_oss_1_130_Validator, Oss::VS_EFS_OSS_1_130>(vo(emptyLine), nullptr, std::string("1"))},
    };
    // No line is passed, since expectErrors returns before looking at one when it expects no
    // result.
    for (const auto& row : rows) expectErrors(row.rule, -1, row.name);
}

}  // namespace
