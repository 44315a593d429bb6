/*
 * Drives a document with stub rules that return fixed results, to check which rules, results and
 * person data it keeps. Registered rules pass through prepareValidation and validate; a batch
 * passes through preparePersonsValidators and validateByList, and its results enter the document
 * when the caller adds them.
 */
#include "rules/framework/Efs1Document.h"

#include <gtest/gtest.h>

namespace {

using mirt::rules::framework::ValidationResult;
using mirt::rules::framework::ValidationResultPtr;

struct Request : mirt::rules::framework::AdditionalDataRequest {};

// Gives back fixed results; a request rule files one request.
class Rule : public mirt::rules::framework::Validator {
public:
    Rule(bool isStatic, std::vector<ValidationResultPtr> results) : static_(isStatic), results_(std::move(results)) {}
    mirt::rules::framework::AdditionalDataRequests prepareValidation() override {
        if (static_) return {};
        return {std::make_shared<Request>()};
    }
    std::vector<ValidationResultPtr> validate(const mirt::rules::framework::AdditionalDataResponses&) override {
        return results_;
    }
    bool isStatic() const override { return static_; }
    std::string className() const override { return "Rule"; }

private:
    bool static_;
    std::vector<ValidationResultPtr> results_;
};

ValidationResultPtr withErrors(int n) {
    auto r = std::make_shared<ValidationResult>();
    // Makes the two forms of no error: 0 sets an empty list, a negative number leaves the list
    // unset. Otherwise the list holds n default errors.
    if (n >= 0) r->errors.emplace(static_cast<std::size_t>(n));
    return r;
}

TEST(Efs1Document, PrepareDropsRequestRulesWhenOutsideDataIsOff) {
    for (bool enabled : {false, true}) {
        mirt::rules::framework::Efs1DocumentFields fields;
        fields.integrationValidationEnabled = enabled;
        mirt::rules::framework::Efs1Document d(fields);
        d.addValidator(std::make_shared<Rule>(true, std::vector<ValidationResultPtr>{}));
        d.addValidator(std::make_shared<Rule>(false, std::vector<ValidationResultPtr>{}));
        d.addValidator(std::make_shared<Rule>(true, std::vector<ValidationResultPtr>{}));
        const auto& requests = d.prepareValidation();
        // Of the three rules two are static. With outside data off the request rule itself leaves
        // the document, not just its request.
        EXPECT_EQ(d.validatorCount(), enabled ? 3u : 2u);
        EXPECT_EQ(requests.size(), enabled ? 1u : 0u);
    }
}

TEST(Efs1Document, OnlyResultsWithErrorsAreKeptInOrder) {
    mirt::rules::framework::Efs1Document d({});
    auto kept = withErrors(1);
    // One rule returns all three shapes: one error, an empty list and no list; only the first may
    // survive.
    std::vector<mirt::rules::framework::ValidatorPtr> list{
        std::make_shared<Rule>(false, std::vector{kept, withErrors(0), withErrors(-1)})};
    EXPECT_EQ(d.preparePersonsValidators(list).size(), 0u);  // the request rule's requests are not gathered offline
    auto results = d.validateByList({}, list);               // but the rule still runs
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], kept);
    EXPECT_TRUE(d.validateByList({}, {}).empty());

    // Added before validate, which appends the registered rule's result behind it, so the two end
    // up in this order.
    d.addToValidationResult(results);
    d.addValidator(std::make_shared<Rule>(true, std::vector{withErrors(2)}));
    d.validate({});
    ASSERT_EQ(d.validationResults().size(), 2u);
    EXPECT_EQ(d.validationResults()[0], kept);  // batch results come first
}

TEST(Efs1Document, LaterBatchReplacesPersonDataOfTheSamePosition) {
    mirt::rules::framework::Efs1Document d({});
    auto a = std::make_shared<mirt::model::Efs1PersonData>(), b = std::make_shared<mirt::model::Efs1PersonData>();
    // `a` stands at both positions; the second call names position 2 only, so position 1 has to
    // keep `a`.
    d.addToMetadataPositionSnilsMap({{1, a}, {2, a}});
    d.addToMetadataPositionSnilsMap({{2, b}});
    EXPECT_EQ(d.metadataPositionSnilsMap().at(1), a);
    EXPECT_EQ(d.metadataPositionSnilsMap().at(2), b);
}

}  // namespace
