/*
 * Checks position codes in ОУТ blocks against a dictionary of profession codes. The rule class
 * keeps the code set and its load time in static state, so the tests of one process share them.
 * usable() tells whether a dictionary cache can serve the rule at all, the factory then builds the
 * rule, and initOrUpdateCache() decides by elapsed time and by the cache it is given whether to
 * load again.
 */
#include <gtest/gtest.h>

#include "log/Logger.h"
#include "rulegen/RuleTable.h"
#include "support/CatalogueRows.h"
#include "support/DictionaryCacheStack.h"
#include "support/ProfessionCodeDictionary.h"
#include "rules/RuleFactories.h"
#include "rules/staj/StajRuleTestSupport.h"
#include "rules/staj/SzvStajProfessionCodeValidator.h"

namespace {

using namespace staj_test;
using mirt::rules::EfsSzvStajValidationFactory;
using Staj = mirt::rules::framework::EfsSzvStajValidationInfos;
using mirt::rules::staj::Efs_szvStaj_1_32_Validator;

using TestDictionary = mirt::testing::ProfessionCodeDictionary;

// Four entries but three distinct codes, since entries 1 and 4 hold the same one. The codes mix
// small and capital letters so that the rows can test comparison without regard to case.
const char* kSmallList = R"([
{"StaticID": "1", "Code": "1010100г", "ListNumber": "1"},
{"StaticID": "2", "Code": "1010300а-18850", "ListNumber": "1"},
{"StaticID": "3", "Code": "2260000Б", "ListNumber": "2"},
{"StaticID": "4", "Code": "1010100г", "ListNumber": "1"}
])";

ValidationObject outObject(const char* code, std::optional<std::string> position) {
    return vo(make<Out>(Out{OutType::getOutTypeByString(code), std::move(position)}), 70);
}

TEST(ProfessionCodeRule, PositionsOfTheFirstTwoListsAgainstTheDictionary) {
    TestDictionary dictionary(kSmallList);
    mirt::log::ScopedLogCapture quiet;
    EfsSzvStajValidationFactory factory(mirt::rules::framework::makeCatalogue(mirt::testing::catalogueRows()));
    const struct {
        const char* name;
        const char* code;
        std::optional<std::string> position;
        // A matching code gives -1, no result, rather than a pass. "1010100Г" matches "1010100г"
        // and "2260000б" matches "2260000Б", so case is ignored on both sides. A trailing space is
        // not trimmed and makes the code unknown. ListNumber plays no part: a code of list 1 is
        // accepted under 27-2. 27-4 is outside the rule even without a position.
        int expected;
    } rows[] = {
        {"27-1 without position", "27-1", std::nullopt, 1},
        {"27-4 without position", "27-4", std::nullopt, -1},
        {"dictionary code", "27-1", "1010100г", -1},
        {"the same with a capital Cyrillic Г", "27-1", "1010100Г", -1},
        {"a list-1 code under 27-2", "27-2", "1010300а-18850", -1},
        {"a dictionary code written in capitals", "27-2", "2260000б", -1},
        {"trailing space", "27-1", "1010100г ", 1},
        {"not in the dictionary", "27-1", "9999", 1},
    };
    for (const auto& row : rows) {
        // The same precondition that decides in the next test whether the rule is built at all,
        // asserted here before the rule is run.
        ASSERT_TRUE(Efs_szvStaj_1_32_Validator::usable(&dictionary.stack.cache)) << row.name;
        const auto r = factory
                           .rule<Efs_szvStaj_1_32_Validator, Staj::EFS_SZV_STAJ_1_32>(outObject(row.code, row.position),
                                                                                      person(), 55)
                           ->validate({});
        ASSERT_EQ(outcome(r), row.expected) << row.name;
        if (row.expected == 1) {
            EXPECT_EQ(lineOf(r[0]->errors->at(0)), 70) << row.name;
            EXPECT_EQ(r[0]->errors->at(0).objectIds, ObjectIds{55}) << row.name;
            EXPECT_EQ(r[0]->errors->at(0).resultCode, 30) << row.name;
        }
    }
    EXPECT_EQ(Efs_szvStaj_1_32_Validator::dictionaryProfessionCodeCache()->size(), 3u);  // equal codes collapse
}

TEST(ProfessionCodeRule, OffWithTheEmptyEmbeddedDictionaryOrWithoutACache) {
    mirt::testing::DictionaryCacheStack embedded{{}, true};
    embedded.cache.initCache();
    mirt::log::ScopedLogCapture quiet;
    EfsSzvStajValidationFactory factory(mirt::rules::framework::makeCatalogue(mirt::testing::catalogueRows()));
    // The cast gives the null pointer the same type as the address beside it, which the braced
    // list needs to deduce one element type. In both cases ruleIf() returns an empty value.
    for (const auto* cache : {&embedded.cache, static_cast<decltype(&embedded.cache)>(nullptr)})
        EXPECT_FALSE((factory.ruleIf<Efs_szvStaj_1_32_Validator, Staj::EFS_SZV_STAJ_1_32>(
            Efs_szvStaj_1_32_Validator::usable(cache), outObject("27-1", std::nullopt), person(), 55)));
    EXPECT_EQ(factory.validatorCount(), 0);  // no number taken
}

TEST(ProfessionCodeRule, OneLoadInSixHours) {
    TestDictionary dictionary(kSmallList);
    const auto& cache = dictionary.stack.cache;
    // Times are in milliseconds. An earlier test may have left the static set filled, so the check
    // also shows that this dictionary gets a load of its own.
    Efs_szvStaj_1_32_Validator::initOrUpdateCache(cache, 1'000);
    EXPECT_EQ(Efs_szvStaj_1_32_Validator::lastUpdateTime(), 1'000);
    const auto first = Efs_szvStaj_1_32_Validator::dictionaryProfessionCodeCache();
    // 6 × 3600 × 1000 = 21'600'000. At exactly six hours the old set still stands, so the
    // comparison is strict, and one millisecond more triggers the load below.
    Efs_szvStaj_1_32_Validator::initOrUpdateCache(cache, 1'000 + 21'600'000);
    EXPECT_EQ(Efs_szvStaj_1_32_Validator::lastUpdateTime(), 1'000);
    EXPECT_EQ(Efs_szvStaj_1_32_Validator::dictionaryProfessionCodeCache(), first);
    Efs_szvStaj_1_32_Validator::initOrUpdateCache(cache, 1'000 + 21'600'001);
    EXPECT_EQ(Efs_szvStaj_1_32_Validator::lastUpdateTime(), 1'000 + 21'600'001);
    // The dictionary has not changed, so both sets hold equal codes. The inequality shows that a
    // new set object was made.
    EXPECT_NE(Efs_szvStaj_1_32_Validator::dictionaryProfessionCodeCache(), first);
    // another dictionary cache is not answered from the set of the first
    TestDictionary other(R"([{"StaticID": "9", "Code": "2000000"}])");
    // Just one millisecond after the last load, elapsed time alone would keep the old set; the
    // different dictionary cache is what forces this load.
    Efs_szvStaj_1_32_Validator::initOrUpdateCache(other.stack.cache, 1'000 + 21'600'002);
    EXPECT_EQ(Efs_szvStaj_1_32_Validator::dictionaryProfessionCodeCache()->count("2000000"), 1u);
}

}  // namespace
