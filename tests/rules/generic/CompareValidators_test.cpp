// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "rules/oss/Efs_oss_Payment_Month_Validators.h"

#include <gtest/gtest.h>

#include "rules/framework/RuleTestSupport.h"

namespace {

using namespace rule_test;
using namespace mirt::rules::generic;
using mirt::model::AmountForPeriods;
using mirt::model::make;
using mirt::model::Rssv;
using mirt::rules::oss::Efs_oss_Payment_Month_Validator;
using mirt::values::Decimal;
using Oss = mirt::rules::framework::EfsOssValidationInfos;

// The value passes at or above the bound: 10 jobs against 10 give no error and 9 against 10 give
// one. A bound of Decimal{} acts as zero, so -0.01 already falls below it.
TEST(CompareTwoValues, BoundAndKind) {
    struct Row {
        const char* name;
        ValidationObject value;
        std::any bound;
        // -1 marks a run that yields no result, as opposed to 0, a comparison that was made and
        // passed. Without a value or a bound there is nothing to compare.
        int errors;
    };
    const Row rows[] = {
        {"zero", vo(Decimal::parse("0")), Decimal{}, 0},
        {"zero with scale", vo(Decimal::parse("0.00")), Decimal{}, 0},
        {"below zero", vo(Decimal::parse("-0.01")), Decimal{}, 1},
        {"jobs equal to assessed", vo(std::int32_t{10}), std::int32_t{10}, 0},
        {"jobs one less", vo(std::int32_t{9}), std::int32_t{10}, 1},
        {"absent value: no result", absent(), Decimal{}, -1},
        {"absent bound: no result", vo(std::int32_t{9}), std::any{}, -1},
    };
    for (const auto& row : rows) {
        CompareTwoValuesValidator rule{info(), row.value, row.bound};
        const auto r = rule.validate();
        ASSERT_EQ(errorCount(r), row.errors) << row.name;
        if (row.errors > 0) {
            // r[0] can be read because the ASSERT above ends the test when the count differs.
            EXPECT_FALSE(r[0]->errors->at(0).objectName) << row.name;
        }
    }
}

TEST(CompareValueAndSum, MonthAmounts) {
    // An argument left out keeps its whole block null, which is how the rows reach the case
    // without a result.
    auto rssv = [](std::optional<std::string> nonRefundable, std::optional<std::string> base) {
        Rssv r;
        if (nonRefundable)
            r.nonRefundableAmounts =
                make<AmountForPeriods>(AmountForPeriods{.firstMonth = Decimal::parse(*nonRefundable)});
        if (base) r.baseCalculus = make<AmountForPeriods>(AmountForPeriods{.firstMonth = Decimal::parse(*base)});
        return r;
    };
    struct Row {
        const char* name;
        std::string amount;
        Rssv rssv;
        int errors;
    };
    // The limit is the sum of both blocks for the month: 40 + 60.0 = 100.0, equal to 100.00 by
    // value, while 100.01 exceeds it by 0.01.
    const Row rows[] = {
        {"scale does not matter", "100.00", rssv("40", "60.0"), 0},
        {"one cent more", "100.01", rssv("40", "60.0"), 1},
        {"no non-taxable block: no result", "5", rssv(std::nullopt, "60"), -1},
        {"no base: no result", "5", rssv("40", std::nullopt), -1},
    };
    for (const auto& row : rows) {
        // The rule is given the address of the row's record, so the table has to outlive it.
        auto rule =
            tableRule<Efs_oss_Payment_Month_Validator, Oss::VS_EFS_OSS_1_15>(vo(Decimal::parse(row.amount)), &row.rssv);
        EXPECT_EQ(errorCount(rule.validate()), row.errors) << row.name;
    }
}

}  // namespace
