/*
 * Makes labour-event rules through one factory over the test catalogue and compares what each
 * carries with a table. A row holds a function that makes the rule, not the rule itself, so
 * creation happens in the loop and in the order of the table. The counter behind the rule ids
 * therefore runs in step with the loop's own count, which relies on each row making exactly one
 * rule.
 */
#include "rules/RuleFactories.h"

#include <gtest/gtest.h>

#include <functional>

#include "rulegen/RuleTable.h"
#include "support/CatalogueRows.h"
#include "rules/framework/RuleTestSupport.h"
#include "rules/generic/TdEventValidators.h"
#include "rules/generic/TextValidators.h"
#include "rules/td/Efs_szvTd_1_10_Validator.h"
#include "rules/td/Efs_szvTd_1_11_Validator.h"
#include "rules/td/Efs_szvTd_1_12_Validator.h"
#include "rules/td/Efs_szvTd_1_15_Validator.h"
#include "rules/td/Efs_szvTd_1_1_Validator.h"
#include "rules/td/Efs_szvTd_1_23_Validator.h"
#include "rules/td/Efs_szvTd_1_24_Validator.h"
#include "rules/td/Efs_szvTd_1_25_Validator.h"
#include "rules/td/Efs_szvTd_1_26_Validator.h"
#include "rules/td/Efs_szvTd_1_27_Validator.h"
#include "rules/td/Efs_szvTd_1_28_Validator.h"
#include "rules/td/Efs_szvTd_1_29_Validator.h"
#include "rules/td/Efs_szvTd_1_2_Validator.h"
#include "rules/td/Efs_szvTd_1_3_Validator.h"
#include "rules/td/Efs_szvTd_1_4_Validator.h"
#include "rules/td/Efs_szvTd_1_5_Validator.h"
#include "rules/td/Efs_szvTd_1_6_Validator.h"

namespace {

using namespace rule_test;
using mirt::rules::EfsSzvTdValidationFactory;
using mirt::rules::framework::BasicValidator;
using mirt::rules::framework::OptionalValidator;
using namespace mirt::rules::generic;
using namespace mirt::rules::td;
using Td = mirt::rules::framework::EfsSzvTdValidationInfos;

// The labour-event rules the factory makes: each with the catalogue's row of its code and the
// name of its class, all numbered by one counter.
TEST(SzvTdFactory, RulesCarryTheirRowAndOneCounter) {
    // One factory serves the whole table, since a row's id continues from the row before. The row
    // functions capture it by reference, so it has to outlive them.
    EfsSzvTdValidationFactory f(mirt::rules::framework::makeCatalogue(mirt::testing::catalogueRows()));
    const ValidationObject o = vo(std::string("x"));
    const auto p = person();
    const std::int64_t id = 1;
    using Make = std::function<OptionalValidator()>;
    const struct {
        // Only the end of the code; the loop puts the common prefix in front.
        const char* code;
        // Mostly named after the code, but 1.7 is served by a generic class, so the class name
        // cannot be derived from the code.
        const char* className;
        // 30 in all rows but 1.7, where it is 20; a fixed value in the factory would fail there.
        int resultCode;
        // A common signature over rules whose arguments differ: 1.10 takes only a map of persons,
        // 1.15 a text in place of the block id.
        Make make;
    } cases[] = {
        {"1.1", "Efs_szvTd_1_1_Validator", 30,
         [&] { return f.rule<Efs_szvTd_1_1_Validator, Td::EFS_SZV_TD_1_1>(o, p, id); }},
        {"1.2", "Efs_szvTd_1_2_Validator", 30,
         [&] { return f.rule<Efs_szvTd_1_2_Validator, Td::EFS_SZV_TD_1_2>(o, p, id); }},
        {"1.3", "Efs_szvTd_1_3_Validator", 30,
         [&] { return f.rule<Efs_szvTd_1_3_Validator, Td::EFS_SZV_TD_1_3>(o, p, id); }},
        {"1.4", "Efs_szvTd_1_4_Validator", 30,
         [&] { return f.rule<Efs_szvTd_1_4_Validator, Td::EFS_SZV_TD_1_4>(o, p, id); }},
        {"1.5", "Efs_szvTd_1_5_Validator", 30,
         [&] { return f.rule<Efs_szvTd_1_5_Validator, Td::EFS_SZV_TD_1_5>(o, p, id); }},
        {"1.6", "Efs_szvTd_1_6_Validator", 30,
         [&] { return f.rule<Efs_szvTd_1_6_Validator, Td::EFS_SZV_TD_1_6>(o, p, id); }},
        {"1.10", "Efs_szvTd_1_10_Validator", 30,
         [&] { return f.rule<Efs_szvTd_1_10_Validator, Td::EFS_SZV_TD_1_10>(mirt::model::PositionPersonDataMap{}); }},
        {"1.11", "Efs_szvTd_1_11_Validator", 30,
         [&] { return f.rule<Efs_szvTd_1_11_Validator, Td::EFS_SZV_TD_1_11>(o, p, id); }},
        {"1.12", "Efs_szvTd_1_12_Validator", 30,
         [&] { return f.rule<Efs_szvTd_1_12_Validator, Td::EFS_SZV_TD_1_12>(o, p); }},
        {"1.15", "Efs_szvTd_1_15_Validator", 30,
         [&] { return f.rule<Efs_szvTd_1_15_Validator, Td::EFS_SZV_TD_1_15>(o, nullptr, "7701"); }},
        {"1.23", "Efs_szvTd_1_23_Validator", 30,
         [&] { return f.rule<Efs_szvTd_1_23_Validator, Td::EFS_SZV_TD_1_23>(o, p); }},
        {"1.24", "Efs_szvTd_1_24_Validator", 30,
         [&] { return f.rule<Efs_szvTd_1_24_Validator, Td::EFS_SZV_TD_1_24>(o, p, id); }},
        {"1.25", "Efs_szvTd_1_25_Validator", 30,
         [&] { return f.rule<Efs_szvTd_1_25_Validator, Td::EFS_SZV_TD_1_25>(o, p, id); }},
        {"1.26", "Efs_szvTd_1_26_Validator", 30,
         [&] { return f.rule<Efs_szvTd_1_26_Validator, Td::EFS_SZV_TD_1_26>(o, p, nullptr, id); }},
        {"1.27", "Efs_szvTd_1_27_Validator", 30,
         [&] { return f.rule<Efs_szvTd_1_27_Validator, Td::EFS_SZV_TD_1_27>(o, p, id); }},
        {"1.28", "Efs_szvTd_1_28_Validator", 30,
         [&] { return f.rule<Efs_szvTd_1_28_Validator, Td::EFS_SZV_TD_1_28>(o, p, id); }},
        {"1.29", "Efs_szvTd_1_29_Validator", 30,
         [&] { return f.rule<Efs_szvTd_1_29_Validator, Td::EFS_SZV_TD_1_29>(o, p, std::nullopt); }},
        {"1.7", "DateAfterNowValidator", 20, [&] { return f.rule<DateAfterNowValidator, Td::EFS_SZV_TD_1_7>(o, p); }},
    };
    int n = 0;
    for (const auto& c : cases) {
        const auto rule = c.make();
        // The optional must be filled and its pointer not null, since the next line dereferences
        // both.
        ASSERT_TRUE(rule && *rule) << c.code;
        // On a reference the cast throws std::bad_cast for a rule of another base, which fails the
        // test.
        const auto& basic = dynamic_cast<const BasicValidator&>(**rule);
        const std::string code = std::string("ВС.ЕФС-СЗВ-ТД.") + c.code;
        EXPECT_EQ(basic.info().verificationCode, code);
        EXPECT_EQ(basic.info().resultCode, c.resultCode) << code;
        // The id is the code plus a running number from 0: the first row ends in 1.1.0, the
        // seventh, 1.10, in 1.10.6.
        EXPECT_EQ(basic.id(), code + "." + std::to_string(n++));
        EXPECT_EQ((*rule)->className(), c.className) << code;
        // None of these rules asks for outside data before it is run.
        EXPECT_TRUE((*rule)->prepareValidation().empty()) << code;
    }
}

}  // namespace
