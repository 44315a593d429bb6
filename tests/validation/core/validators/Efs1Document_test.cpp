/*
 * Drives Efs1Document with stub rules whose results are fixed in advance, so the tests see just
 * what the document itself does: which rules it holds on to, which requests it gathers, and which
 * results it keeps in which order. A stub hands out its requests from prepareValidation and its
 * results from validate, whatever responses it is given. Results and person data are compared by
 * pointer, which shows that the document passes on the same objects.
 */
#include "validation/core/validators/Efs1Document.h"

#include <gtest/gtest.h>

namespace {

using namespace validation::core;
using validators::ValidationResult;
using validators::ValidationResultPtr;

// Adds nothing to its base, as the tests count requests and do not look inside them.
struct Request : validators::AdditionalDataRequest {};

// Gives back fixed results; a request rule files one request.
class Rule : public validators::Validator {
public:
    Rule(bool isStatic, std::vector<ValidationResultPtr> results) : static_(isStatic), results_(std::move(results)) {}
    validators::AdditionalDataRequests prepareValidation() override {
        if (static_) return {};
        return {std::make_shared<Request>()};
    }
    std::vector<ValidationResultPtr> validate(const validators::AdditionalDataResponses&) override { return results_; }
    bool isStatic() const override { return static_; }
    std::string className() const override { return "Rule"; }

private:
    bool static_;
    std::vector<ValidationResultPtr> results_;
};

// A negative n leaves errors unset, 0 gives a list that is present but empty, and a positive n
// gives that many default errors.
ValidationResultPtr withErrors(int n) {
    auto r = std::make_shared<ValidationResult>();
    if (n >= 0) r->errors.emplace(static_cast<std::size_t>(n));
    return r;
}

TEST(Efs1Document, PrepareDropsRequestRulesWhenOutsideDataIsOff) {
    for (bool enabled : {false, true}) {
        validators::Efs1DocumentFields fields;
        fields.integrationValidationEnabled = enabled;
        validators::Efs1Document d(fields);
        d.addValidator(std::make_shared<Rule>(true, std::vector<ValidationResultPtr>{}));
        d.addValidator(std::make_shared<Rule>(false, std::vector<ValidationResultPtr>{}));
        d.addValidator(std::make_shared<Rule>(true, std::vector<ValidationResultPtr>{}));
        const auto& requests = d.prepareValidation();
        // With the flag off, the one rule that is not static is gone, so 2 of 3 remain and nothing
        // is requested. With it on, all 3 stay and the single request comes from the middle one.
        EXPECT_EQ(d.validatorCount(), enabled ? 3u : 2u);
        EXPECT_EQ(requests.size(), enabled ? 1u : 0u);
    }
}

TEST(Efs1Document, OnlyResultsWithErrorsAreKeptInOrder) {
    validators::Efs1Document d({});
    auto kept = withErrors(1);
    std::vector<validators::ValidatorPtr> list{std::make_shared<Rule>(false, std::vector{kept, withErrors(0), withErrors(-1)})};
    EXPECT_EQ(d.preparePersonsValidators(list).size(), 0u);  // the request rule's requests are not gathered offline
    auto results = d.validateByList({}, list);  // but the rule still runs
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], kept);
    EXPECT_TRUE(d.validateByList({}, {}).empty());

    d.addToValidationResult(results);
    // Static, because such a rule stays whichever way integrationValidationEnabled is set.
    d.addValidator(std::make_shared<Rule>(true, std::vector{withErrors(2)}));
    d.validate({});
    ASSERT_EQ(d.validationResults().size(), 2u);
    EXPECT_EQ(d.validationResults()[0], kept);  // batch results come first
}

TEST(Efs1Document, LaterBatchReplacesPersonDataOfTheSamePosition) {
    validators::Efs1Document d({});
    auto a = std::make_shared<document::batch::Efs1PersonData>(), b = std::make_shared<document::batch::Efs1PersonData>();
    // Position 1 is in the first batch alone and position 2 in both, so the second call must merge
    // into the map, not replace it.
    d.addToMetadataPositionSnilsMap({{1, a}, {2, a}});
    d.addToMetadataPositionSnilsMap({{2, b}});
    EXPECT_EQ(d.metadataPositionSnilsMap().at(1), a);
    EXPECT_EQ(d.metadataPositionSnilsMap().at(2), b);
}

}  // namespace
