/*
 * Checks how rule results are merged by code, sorted into groups and turned into output blocks.
 * The helper result builds numbered errors, so a test can tell from the text and line number which
 * input an error came from. Results are handled as shared pointers, and merging changes the first
 * one in place.
 */
#include <gtest/gtest.h>

#include "rules/framework/UPPEfs1.h"
#include "engine/ValidationGroupMapper.h"
#include "engine/ValidationResultService.h"

namespace {

using mirt::rules::framework::ValidationGroup;
using mirt::rules::framework::ValidationResult;
using mirt::rules::framework::ValidationResultPtr;

ValidationResultPtr result(std::string code, std::optional<std::string> group, int errors) {
    auto r = std::make_shared<ValidationResult>();
    r->info.verificationCode = code;
    r->info.condition = "условие";
    if (group) r->info.group = ValidationGroup{group, std::nullopt};
    r->info.resultCode = 40;
    r->errors.emplace();
    for (int i = 0; i < errors; ++i) {
        mirt::rules::framework::ValidationError e;
        e.objectValue = code + "#" + std::to_string(i);
        e.validationObject.meta = std::make_shared<mirt::model::DocumentElementMetadataImpl>(10 + i, "/x", "x");
        r->errors->push_back(e);
    }
    return r;
}

TEST(UPPEfs1, OneResultPerCodeWithErrorsMergedInOrder) {
    auto a = result("ВС.ЕФС-ДСВ.1.5", "Г", 1), b = result("ВС.ЕФС-ДСВ.1.5", "Г", 2),
         c = result("ВС.ЕФС-ДСВ.1.5", "Г", 1), d = result("ВС.ЕФС-ДСВ.1.6", "Г", 1),
         empty = result("ВС.ЕФС-ДСВ.1.6", "Г", 0);
    // The results a, b and c share a code and bring 1 + 2 + 1 = 4 errors. The two results for the
    // other code are joined as well, even though the last one has no errors.
    auto upp = mirt::rules::framework::UPPEfs1::build({a, b, d, c, empty});
    ASSERT_EQ(upp.validationResults.size(), 2u);
    // Compares pointers: the first result with a code is kept and receives the errors of the later
    // ones, so the caller's own object changes.
    EXPECT_EQ(upp.validationResults[0], a);
    EXPECT_EQ(a->errors->size(), 4u);
    // Index 0 is the error of a and index 1 the first one of b, so its number starts again at 0.
    EXPECT_EQ((*a->errors)[1].objectValue, "ВС.ЕФС-ДСВ.1.5#0");
    EXPECT_EQ(d->errors->size(), 1u);
    EXPECT_EQ(upp.validationGroups.size(), 1u);
    EXPECT_TRUE(mirt::rules::framework::UPPEfs1::build({}).validationResults.empty());
}

TEST(ValidationGrouping, BlocksFromPairs) {
    mirt::engine::ValidationResultService service;
    auto pairs = service.initGroups({ValidationGroup{"Б", std::nullopt}, ValidationGroup{"А", std::nullopt}});
    auto noGroup = result("X.1", std::nullopt, 1);
    auto withoutErrors = result("A.2", "А", 0);
    // Two of these go nowhere: one has no group and the other names a group that was not set up,
    // and neither adds a new entry. A result without errors is still kept in its group.
    service.addValidationResults({result("A.1", "А", 2), noGroup, withoutErrors, result("Z.1", "В", 1)}, pairs);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs.at("А").validationResultList.size(), 2u);
    EXPECT_TRUE(pairs.at("Б").validationResultList.empty());

    mirt::engine::ValidationGroupMapper mapper;
    auto block = mapper.toValidationGroup(pairs.at("А"), 5);
    EXPECT_EQ(block.name, "А");
    EXPECT_EQ(block.uppId, 5);
    EXPECT_FALSE(block.id || block.parentId);
    ASSERT_EQ(block.validationResults->size(), 2u);
    const auto& first = (*block.validationResults)[0];
    EXPECT_EQ(first.resultCode, 40);
    EXPECT_EQ(first.description, "условие");
    ASSERT_EQ(first.validationErrors->size(), 2u);
    // The second error was built with i = 1, so its line is 10 + 1 = 11.
    EXPECT_EQ((*first.validationErrors)[1].lineNumber, 11);
    EXPECT_EQ((*first.validationErrors)[1].path, "/x");
    EXPECT_FALSE((*first.validationErrors)[1].position);
    // The rule's own code is 40, but it is reported only when there are errors.
    EXPECT_EQ((*block.validationResults)[1].resultCode, 0);  // no errors
    // A group without results gives an empty list and not an absent one, so it can be read without
    // a check.
    EXPECT_TRUE(mapper.toValidationGroup(pairs.at("Б"), 5).validationResults->empty());
}

}  // namespace
