// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "rules/framework/Validator.h"

#include <gtest/gtest.h>

#include "log/Logger.h"
#include "rulegen/RuleTable.h"
#include "support/CatalogueRows.h"
#include "model/AdditionalDataRequest.h"
#include "rules/framework/BasicValidators.h"
#include "rules/framework/RuleTestSupport.h"
#include "rules/framework/ValidationFactory.h"
#include "rules/request/RegisterRequestValidators.h"

namespace {

using namespace rule_test;
using mirt::rules::framework::AdditionalDataResponses;
using mirt::rules::framework::RequestValidator;
using mirt::rules::framework::SectionInvalidCause;

// A request rule with its two hooks replaced. validate() yields no results, so what a test sees
// comes from the answer handlers, and sendRequests() hands the probe itself to a closure the test
// sets later.
struct Probe : RequestValidator {
    using RequestValidator::RequestValidator;
    // A running sum. The handlers add 1, 10 and 100, so its decimal digits tell which of them ran
    // and how often.
    int handled = 0;
    std::function<void(Probe&)> filing;
    mirt::rules::framework::ValidationResults validate() override { return {}; }
    void sendRequests() override {
        // Calling an empty std::function throws std::bad_function_call, so a probe without a
        // closure has to skip the call and file nothing.
        if (filing) filing(*this);
    }
};

TEST(RequestValidator, IdsAndHandlers) {
    // Named as a factory names its rules: code, ".", number.
    mirt::rules::framework::ValidationFactory factory{
        mirt::rules::framework::makeCatalogue(mirt::testing::catalogueRows())};
    const auto made = factory.rule<Probe, mirt::rules::framework::CommonDBValidationInfos::INN_DOC>();
    // The reference points into the object that made holds, so made must stay in scope as long as
    // p is used.
    Probe& p = static_cast<Probe&>(*made);
    // The request number follows the colon, starts at 0 and grows by one per call. Here
    // "ВС.Б-СТРАХОВАТЕЛЬ.1.2" is the rule's code and the 0 before the colon is its number as the
    // factory's first rule.
    EXPECT_EQ(p.getNextRequestId(), "ВС.Б-СТРАХОВАТЕЛЬ.1.2.0:0");
    EXPECT_EQ(p.getNextRequestId(), "ВС.Б-СТРАХОВАТЕЛЬ.1.2.0:1");

    auto a = std::make_shared<mirt::model::InsurerInfoExistsRequest>();
    a->id = "k";
    auto b = std::make_shared<mirt::model::InsurerInfoExistsRequest>();
    b->id = "k";
    auto c = std::make_shared<mirt::model::DbCommonRequest>();
    c->id = "k";
    // The order matters: b is filed after a under the same key, so b's handler takes the place of
    // a's.
    p.filing = [&](Probe& self) {
        self.requestData(a, [&](const mirt::model::AdditionalDataResponse&) { self.handled += 1; });
        self.requestData(b, [&](const mirt::model::AdditionalDataResponse&) { self.handled += 10; });
        self.requestData(c, [&](const mirt::model::AdditionalDataResponse&) { self.handled += 100; });
    };
    // prepareValidation() reaches the closure through sendRequests(). It returns all three
    // requests although one handler was replaced, so the request list is not reduced by key.
    EXPECT_EQ(p.prepareValidation().size(), 3u);
    EXPECT_EQ(p.handlerCount(), 2u);  // same id and type share a key; another type does not

    auto answer = std::make_shared<mirt::model::AdditionalDataResponse>();
    answer->requestId = "k";
    // The class is set by hand because an answer finds its handler by request class as well as by
    // id.
    answer->requestClass = std::type_index(typeid(mirt::model::InsurerInfoExistsRequest));
    auto stray = std::make_shared<mirt::model::AdditionalDataResponse>();
    stray->requestId = "other";
    stray->requestClass = answer->requestClass;
    // Probe declares validate() without parameters, which hides the base overload that takes
    // answers. A base reference makes that overload reachable.
    mirt::rules::framework::Validator& asRule = p;
    // The answer runs b's handler, so 0 + 10 = 10. The handler of a was replaced, c's belongs to
    // another class, and the stray answer matches no key and is passed over without an error.
    asRule.validate(AdditionalDataResponses{answer, stray});
    EXPECT_EQ(p.handled, 10);
    asRule.validate(AdditionalDataResponses{});
    EXPECT_EQ(p.handled, 10);
}

// A rule that files no requests ignores the answers it is given: the one passed here changes
// nothing and the rule's own single error comes back.
TEST(StaticValidator, NoRequestsAndOwnResult) {
    mirt::rules::framework::CreateErrorValidator rule{info(), vo(1), nullptr};
    EXPECT_TRUE(rule.prepareValidation().empty());
    mirt::rules::framework::Validator& asRule = rule;
    EXPECT_EQ(
        errorCount(asRule.validate(AdditionalDataResponses{std::make_shared<mirt::model::AdditionalDataResponse>()})),
        1);
    // Giving a person turns the result into one of type ZL, while the object ids stay unset.
    mirt::rules::framework::CreateErrorValidator withPerson{info(), vo(1), person()};
    const auto r = withPerson.validate();
    EXPECT_EQ(r[0]->errorType, SectionInvalidCause::ZL);
    EXPECT_FALSE(r[0]->errors->at(0).objectIds);
}

TEST(RegisterRules, WithoutRegisterData) {
    using namespace mirt::rules::request;
    struct Row {
        const char* name;
        std::shared_ptr<mirt::rules::framework::Validator> rule;
        // Compared with errorCount(): -1 stands for no result, 0 for a pass, and a positive number
        // for that many errors.
        int errors;
    };
    // For RENAMING a number found in this list gives no result and one outside it gives an error.
    // An empty list therefore makes every number foreign. For RECEPTION the foreign number gives
    // no result.
    const std::vector<std::string> own{"087-000-000001", "087-000-000002"};
    const Row rows[] = {
        {"1.1 not registered", std::make_shared<RegNumZmtRequestValidator>(info(), vo(std::string("1")), std::nullopt),
         1},
        {"1.2 reports", std::make_shared<InnCardRequestValidator>(info(), vo(std::string("1")), std::nullopt), 1},
        {"1.3 reports", std::make_shared<KppCardRequestValidator>(info(), vo(std::string("1")), std::nullopt), 1},
        {"1.5 passes",
         std::make_shared<UnregistrationDateValidator>(info(), vo(1), std::nullopt, person(), 3,
                                                       SectionInvalidCause::TD),
         0},
        {"renaming, own number",
         std::make_shared<InsurerInfoExistRequestValidator>(
             info(), vo(std::string("087-000-000002")), mirt::model::InformationTdType::RENAMING, own, person(), 1, 5),
         -1},
        {"renaming, other number",
         std::make_shared<InsurerInfoExistRequestValidator>(
             info(), vo(std::string("087-999-000001")), mirt::model::InformationTdType::RENAMING, own, person(), 1, 5),
         1},
        {"reception, other number",
         std::make_shared<InsurerInfoExistRequestValidator>(
             info(), vo(std::string("087-999-000001")), mirt::model::InformationTdType::RECEPTION, own, person(), 1, 5),
         -1},
        {"renaming, empty list",
         std::make_shared<InsurerInfoExistRequestValidator>(info(), vo(std::string("087-000-000001")),
                                                            mirt::model::InformationTdType::RENAMING,
                                                            std::vector<std::string>{}, person(), 1, 5),
         1},
    };
    mirt::log::ScopedLogCapture capture;
    for (const auto& row : rows) {
        // The braces pass an empty answer list, so each rule has to decide without a reply from
        // the register.
        const auto r = row.rule->validate({});
        ASSERT_EQ(errorCount(r), row.errors) << row.name;
    }
    // Index 5 is the row "renaming, other number". A row inserted above it shifts the index and
    // must be matched here. The expected object id 5 is that rule's last constructor argument.
    const auto r = rows[5].rule->validate({});
    EXPECT_EQ(r[0]->errors->at(0).errorType, SectionInvalidCause::TD);
    EXPECT_EQ(r[0]->errors->at(0).objectIds, mirt::rules::framework::ObjectIds{5});
}

TEST(RegisterRules, InsurerRequestNumberForm) {
    using namespace mirt::rules::request;
    InsurerInfoExistRequestValidator rule{
        info(), vo(std::string("0870000001")), mirt::model::InformationTdType::RENAMING, {}, person(), 1, 5};
    // The form of the number picks the field: without dashes it goes to singleRegNumber and
    // zmtRegNumber stays null, while the dashed form below goes to zmtRegNumber. The second
    // argument becomes tlkDocId.
    EXPECT_EQ(rule.toInsurerInfoExistsRequest("0870000001", 9)->toString(),
              "InsurerInfoExistsRequest(tlkDocId=9, singleRegNumber=0870000001, zmtRegNumber=null, inn=null)");
    EXPECT_EQ(rule.toInsurerInfoExistsRequest("087-000-000001", 9)->zmtRegNumber, "087-000-000001");
}

}  // namespace
