/*
 * Runs a table of factory calls against one EfsSzvTdValidationFactory, built from the test
 * catalogue, and checks the rule that each call returns. A row holds its call as a closure; the
 * loop invokes the closures in row order and compares the code, result code, id and class name of
 * the rule with the row. The order matters, because the number at the end of an id goes on from
 * one call to the next.
 */
#include "validation/core/validators/factory/EfsSzvTdValidationFactory.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/CatalogueRows.h"
#include "validation/core/validators/RuleTestSupport.h"

namespace {

using namespace rule_test;
using validation::core::validators::BasicValidator;
using validation::core::validators::OptionalValidator;
using validation::core::validators::factory::EfsSzvTdValidationFactory;

// Every method of the labour-event factory: the class it makes, the code it describes it with,
// the catalogue's result code, and one running number across all methods.
TEST(SzvTdFactory, EachMethodMakesItsRuleNamedByOneCounter) {
    EfsSzvTdValidationFactory f(validation::core::validators::makeCatalogue(mirt::testing::catalogueRows()));
    const ValidationObject o = vo(std::string("x"));
    const auto p = person();
    const std::int64_t id = 1;
    using Make = std::function<OptionalValidator()>;
    const struct {
        const char* code;
        // The class need not be named after the code: rule 1.7 is made as a DateAfterNowValidator.
        const char* className;
        int resultCode;
        // Wrapped in std::function because the methods take different arguments. The lambdas
        // capture by reference, so f, o, p and id must live until the loop is done.
        Make make;
    } cases[] = {
        {"1.1", "Efs_szvTd_1_1_Validator", 30, [&] { return f.efs_szvTd_1_1_Validator(o, p, id); }},
        {"1.2", "Efs_szvTd_1_2_Validator", 30, [&] { return f.efs_szvTd_1_2_Validator(o, p, id); }},
        {"1.3", "Efs_szvTd_1_3_Validator", 30, [&] { return f.efs_szvTd_1_3_Validator(o, p, id); }},
        {"1.4", "Efs_szvTd_1_4_Validator", 30, [&] { return f.efs_szvTd_1_4_Validator(o, p, id); }},
        {"1.5", "Efs_szvTd_1_5_Validator", 30, [&] { return f.efs_szvTd_1_5_Validator(o, p, id); }},
        {"1.6", "Efs_szvTd_1_6_Validator", 30, [&] { return f.efs_szvTd_1_6_Validator(o, p, id); }},
        {"1.10", "Efs_szvTd_1_10_Validator", 30, [&] { return f.efs_szvTd_1_10_Validator({}); }},
        {"1.11", "Efs_szvTd_1_11_Validator", 30, [&] { return f.efs_szvTd_1_11_Validator(o, p, id); }},
        {"1.12", "Efs_szvTd_1_12_Validator", 30, [&] { return f.efs_szvTd_1_12_Validator(o, p); }},
        {"1.15", "Efs_szvTd_1_15_Validator", 30, [&] { return f.efs_szvTd_1_15_Validator(o, nullptr, "7701"); }},
        {"1.23", "Efs_szvTd_1_23_Validator", 30, [&] { return f.efs_szvTd_1_23_Validator(o, p); }},
        {"1.24", "Efs_szvTd_1_24_Validator", 30, [&] { return f.efs_szvTd_1_24_Validator(o, p, id); }},
        {"1.25", "Efs_szvTd_1_25_Validator", 30, [&] { return f.efs_szvTd_1_25_Validator(o, p, id); }},
        {"1.26", "Efs_szvTd_1_26_Validator", 30, [&] { return f.efs_szvTd_1_26_Validator(o, p, nullptr, id); }},
        {"1.27", "Efs_szvTd_1_27_Validator", 30, [&] { return f.efs_szvTd_1_27_Validator(o, p, id); }},
        {"1.28", "Efs_szvTd_1_28_Validator", 30, [&] { return f.efs_szvTd_1_28_Validator(o, p, id); }},
        {"1.29", "Efs_szvTd_1_29_Validator", 30, [&] { return f.efs_szvTd_1_29_Validator(o, p, std::nullopt); }},
        {"1.7", "DateAfterNowValidator", 20, [&] { return f.efs_szvTd_1_7_Validator(o, p); }},
    };
    // The number expected in the next id. A row must call the factory exactly once, since one more
    // call on f would shift the ids of the rows after it.
    int n = 0;
    for (const auto& c : cases) {
        const auto rule = c.make();
        // The optional may be empty and the pointer within it may be null. ASSERT ends the test
        // here because the lines below dereference both.
        ASSERT_TRUE(rule && *rule) << c.code;
        // A cast to a reference throws std::bad_cast when the rule is no BasicValidator, which
        // also fails the test.
        const auto& basic = dynamic_cast<const BasicValidator&>(**rule);
        const std::string code = std::string("ВС.ЕФС-СЗВ-ТД.") + c.code;
        EXPECT_EQ(basic.info().verificationCode, code);
        EXPECT_EQ(basic.info().resultCode, c.resultCode) << code;
        // The first row gives "ВС.ЕФС-СЗВ-ТД.1.1.0", the second "ВС.ЕФС-СЗВ-ТД.1.2.1", and the
        // last, 1.7, the eighteenth, ends in ".1.7.17".
        EXPECT_EQ(basic.id(), code + "." + std::to_string(n++));
        EXPECT_EQ((*rule)->className(), c.className) << code;
        // Rules of this factory ask for no outside data.
        EXPECT_TRUE((*rule)->prepareValidation().empty()) << code;
    }
}

}  // namespace
