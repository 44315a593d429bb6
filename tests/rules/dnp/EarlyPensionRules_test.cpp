// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "rules/dnp/EfsDnpValidators.h"

#include <gtest/gtest.h>

#include "model/SzvEfsModel.h"
#include "rules/framework/RuleTestSupport.h"

namespace {

using namespace rule_test;
using namespace mirt::rules::dnp;
using mirt::model::make;
using mirt::model::Ref;
using mirt::values::makeDate;

// Types 1, 2 and 3 are the initial, the correcting and the cancelling block. A false flag leaves
// its part absent, not empty; a true one gives a single blank basis, or totals of 2.5 and 2.
Ref<mirt::model::DnpEfs> block(std::int32_t type, std::optional<std::string> corrected, bool bases, bool totals) {
    mirt::model::DnpEfs b;
    b.dnpType = type;
    b.reportPeriodDnp = "2024";
    b.correctCancelPeriod = std::move(corrected);
    if (bases) b.basisDnpList = std::vector<Ref<mirt::model::BasisDnp>>{make<mirt::model::BasisDnp>()};
    if (totals)
        b.grTotalDnp = make<mirt::model::GrTotalDnp>(
            mirt::model::GrTotalDnp{.totalNumberJobs = mirt::values::Decimal::parse("2.5"), .actuallyNumberJobs = 2});
    return make<mirt::model::DnpEfs>(b);
}

TEST(EarlyPensionBlock, KindCorrectedYearBasesAndTotals) {
    const struct {
        const char* name;
        Ref<mirt::model::DnpEfs> block;
        // The type decides which rules apply: 1.1 to types 2 and 3, 1.2 to type 1, 1.4 to types 1
        // and 2. A cancelling block without bases and totals therefore expects -1 from 1.4, not an
        // error.
        int correctionNeeded, noCorrection, complete;  // errors of 1.1, 1.2, 1.4 (-1: not applied)
    } rows[] = {
        {"initial without corrected year", block(1, std::nullopt, true, true), -1, 0, 0},
        {"initial with corrected year", block(1, "2023", true, true), -1, 1, 0},
        {"correcting without corrected year", block(2, std::nullopt, true, true), 1, -1, 0},
        {"cancelling with corrected year", block(3, "2023", false, false), 0, -1, -1},
        {"initial with bases, no totals", block(1, std::nullopt, true, false), -1, 0, 1},
        {"correcting with totals, no bases", block(2, "2023", false, true), 0, -1, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto object = vo(row.block, 50);
        EXPECT_EQ(errorCount(Efs_dnp_1_1_Validator(info(), object).validate()), row.correctionNeeded);
        EXPECT_EQ(errorCount(Efs_dnp_1_2_Validator(info(), object).validate()), row.noCorrection);
        EXPECT_EQ(errorCount(Efs_dnp_1_4_Validator(info(), object).validate()), row.complete);
    }
}

TEST(EarlyPensionBlock, InitialBlockNeedsAMatchingServiceRecord) {
    const struct {
        const char* name;
        std::int32_t type;
        // The rule is handed the outcome of the search for a service record and does not search
        // itself. For types 2 and 3 the expected count is 0 and not -1: the rule applies but
        // passes.
        bool isValid;
        int errors;
    } rows[] = {
        {"initial, a matching record", 1, true, 0},
        {"initial, no matching record", 1, false, 1},
        {"correcting, no matching record", 2, false, 0},
        {"cancelling, no matching record", 3, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto results =
            Efs_dnp_1_5_Validator(info(), vo(block(row.type, "2023", true, true), 50), row.isValid).validate();
        EXPECT_EQ(errorCount(results), row.errors);
        if (row.errors) {
            EXPECT_EQ(lineOf(results.front()->errors->front()), 50);
        }
    }
}

TEST(EarlyPensionBlock, ReportingYearFrom2023ToTheCurrentYear) {
    // The rule gets its current date from a function that returns this value, so the upper bound
    // stays at 2026 on whatever day the test runs. Both ends are included: 2023 and 2026 pass,
    // 2022 and 2027 fail.
    const auto today = makeDate(2026, 12, 19);
    const struct {
        const char* year;
        int errors;
    } rows[] = {{"2022", 1}, {"2023", 0}, {"2026", 0}, {"2027", 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.year);
        // The lambda holds today by reference, which works because today outlives the rule.
        Efs_dnp_1_6_Validator rule(info(), vo(std::string(row.year), 52, true), [&] { return today; });
        EXPECT_EQ(errorCount(rule.validate()), row.errors);
    }
}

}  // namespace
