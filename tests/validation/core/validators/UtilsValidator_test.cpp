// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "validation/core/validators/helpers/UtilsValidator.h"

#include <gtest/gtest.h>

#include "validation/core/validators/RuleTestSupport.h"

namespace {

using namespace rule_test;
namespace U = validation::core::validators::UtilsValidator;
using validation::core::validators::SectionInvalidCause;

// A passed rule still has an error list, present but empty; isError must tell that from a list
// with errors in it. Both builders have to agree on this, with a person or without.
TEST(UtilsValidator, CorrectResultsHoldTheRuleAndAnEmptyList) {
    for (const auto& r : {U::getCorrectValidationResult(info()), U::getCorrectValidationResultWithPerson(info(), person())}) {
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0]->info.verificationCode, "КОД.1.1");
        ASSERT_TRUE(r[0]->errors);
        EXPECT_TRUE(r[0]->errors->empty());
        EXPECT_FALSE(r[0]->isError());
    }
}

// A result given back is made again only when it is no error and nothing else holds it, and
// then with none of its earlier fields.
TEST(UtilsValidator, ResultsGivenBackAreMadeAgainOnlyWhenFree) {
    namespace R = validation::core::validators::ResultReuse;
    const R::Scope reuse;
    auto passed = U::getCorrectValidationResultWithPerson(info("ПРОШЛА.1"), person());
    // Set by hand so that the end of the test can show that a reused result starts with both
    // fields empty.
    passed[0]->snils = "112-233-445 95";
    passed[0]->errorType = SectionInvalidCause::STAJ;
    auto failed = U::getValidationResults(vo(std::string("x"), 12), info("ОШИБКА.1", 40), std::nullopt);
    auto kept = U::getCorrectValidationResult(info("ДЕРЖИТСЯ.1"));
    // A second owner of the third result, so that it is still in use when the list is given back.
    const auto held = kept[0];
    // A raw pointer, since a shared one would be an owner too and would bar the reuse this test
    // waits for. It serves only to compare addresses.
    const auto* free = passed[0].get();
    // Keeps the failed result alive so that its fields can be read after giveBack.
    const auto error = failed[0];

    // The list takes references of its own, so the three source vectors are cleared before it is
    // given back; otherwise the passed result would have a second owner and would not count as
    // free. After that the list alone owns the first result, and shares the second with error and
    // the third with held.
    validation::core::validators::ValidationResults list{passed[0], failed[0], kept[0]};
    passed.clear();
    failed.clear();
    kept.clear();
    R::giveBack(std::move(list));
    EXPECT_EQ(error->info.verificationCode, "ОШИБКА.1");
    ASSERT_TRUE(error->isError());
    EXPECT_EQ(held->info.verificationCode, "ДЕРЖИТСЯ.1");

    const auto again = U::getCorrectValidationResult(info("СНОВА.1"));
    ASSERT_EQ(again.size(), 1u);
    // The same address proves the reuse, and the checks after it prove that nothing of the earlier
    // result is left.
    EXPECT_EQ(again[0].get(), free);
    EXPECT_EQ(again[0]->info.verificationCode, "СНОВА.1");
    ASSERT_TRUE(again[0]->errors);
    EXPECT_TRUE(again[0]->errors->empty());
    EXPECT_FALSE(again[0]->snils || again[0]->errorType);
    // The one free object has been handed out again, so this result must be neither of the two
    // that were still held.
    const auto next = U::getCorrectValidationResult(info("НОВЫЙ.1"));
    EXPECT_NE(next[0].get(), error.get());
    EXPECT_NE(next[0].get(), held.get());
}

// Results are kept only while a scope lives on the thread: outside one, a result given back goes
// away, and one given back inside a scope goes away with the scope.
TEST(UtilsValidator, ResultsAreKeptOnlyWithinAReuseScope) {
    namespace R = validation::core::validators::ResultReuse;
    auto outside = U::getCorrectValidationResult(info("ВНЕ.1"));
    // A weak pointer watches the result without owning it, so expired() tells whether the last
    // owner has let go.
    const std::weak_ptr<validation::core::validators::ValidationResult> dropped = outside[0];
    R::giveBack(std::move(outside));
    EXPECT_TRUE(dropped.expired());

    std::weak_ptr<validation::core::validators::ValidationResult> kept;
    {
        const R::Scope reuse;
        auto inside = U::getCorrectValidationResult(info("ВНУТРИ.1"));
        kept = inside[0];
        R::giveBack(std::move(inside));
        EXPECT_FALSE(kept.expired());
    }
    EXPECT_TRUE(kept.expired());
}

TEST(UtilsValidator, PlainErrorCarriesTheResultCodeAndNothingElse) {
    const auto r = U::getValidationResults(vo(std::string("x"), 12), info("К", 40), std::nullopt);
    const auto& e = r.at(0)->errors->at(0);
    EXPECT_EQ(e.resultCode, 40);
    // One check for all the optional details: a single one that is set makes the whole expression
    // true.
    EXPECT_FALSE(e.expectedValue || e.personId || e.objectName || e.objectValue || e.isSection());
    // The 12 handed to vo travels with the error and is read back from it.
    EXPECT_EQ(lineOf(e), 12);
}

// objectName and objectValue are parallel lists joined by ", ", in the order ИНН, СНИЛС, ФИО, and
// an entry appears in both or in neither. The SNILS is put into display form on the way:
// 11223344595 is shown as 112-233-445 95.
TEST(UtilsValidator, PersonDetails) {
    struct Row {
        const char* name;
        PersonPtr person;
        std::optional<std::string> inn;
        // With neither a person nor an INN both texts are present and empty, not absent.
        std::string names, values;
    };
    // In the last row the parts of the name are blank, not absent: ФИО is still listed, its value
    // is empty, and so the values end in ", ". In the row without a SNILS the missing first name
    // leaves no blank after the surname.
    const Row rows[] = {
        {"nobody", nullptr, std::nullopt, "", ""},
        {"snils and name", person("11223344595", "Иванов", "Иван"), std::nullopt, "СНИЛС, ФИО",
         "112-233-445 95, Иванов Иван"},
        {"inn first", person("11223344595", "Иванов", "Иван"), "7700000000", "ИНН, СНИЛС, ФИО",
         "7700000000, 112-233-445 95, Иванов Иван"},
        {"no snils", person(std::nullopt, "Иванов", std::nullopt), std::nullopt, "ФИО", "Иванов"},
        {"blank name", person("11223344595", " ", std::nullopt, "\t"), std::nullopt, "СНИЛС, ФИО", "112-233-445 95, "},
    };
    for (const auto& row : rows) {
        const auto e = U::getValidationErrorEx(vo(1), info(), std::nullopt, row.person, row.inn);
        EXPECT_EQ(e.objectName, row.names) << row.name;
        EXPECT_EQ(e.objectValue, row.values) << row.name;
        // The id depends on the person alone, not on the INN or on which details were listed.
        EXPECT_EQ(e.personId.has_value(), row.person != nullptr) << row.name;
    }
}

TEST(UtilsValidator, SnilsDisplayForm) {
    struct Row {
        std::string in, out;
    };
    // The digits fill a mask of fixed length. Nine digits leave the last two places blank, which
    // with the separating blank makes three at the end, and a twelfth digit is dropped. A text
    // already in the mask comes back unchanged.
    const Row rows[] = {{"11223344595", "112-233-445 95"}, {"112-233-445 95", "112-233-445 95"},
                        {"112233445", "112-233-445   "}, {"112233445951", "112-233-445 95"}};
    for (const auto& row : rows) EXPECT_EQ(U::convertSnils(row.in), row.out) << row.in;
    // A hyphen where the mask has its blank is refused, not skipped or replaced.
    EXPECT_THROW(U::convertSnils("112-233-445-95"), std::invalid_argument);
}

TEST(UtilsValidator, SectionBuilders) {
    const auto noId = U::getValidationResultWithPersonExSection(vo(1), info(), std::nullopt, person(),
                                                                SectionInvalidCause::TD, std::nullopt);
    // Without an id the list of ids is absent, not empty; the id 5 below becomes a list of one.
    EXPECT_FALSE(noId[0]->errors->at(0).objectIds);
    const auto withId = U::getValidationResultWithPersonExSection(vo(1), info(), std::nullopt, person(),
                                                                  SectionInvalidCause::TD, std::int64_t{5});
    EXPECT_EQ(withId[0]->errors->at(0).objectIds, (validation::core::validators::ObjectIds{5}));
    EXPECT_EQ(withId[0]->errorType, SectionInvalidCause::TD);

    // This builder takes neither a person nor a cause. It marks both the result and its error with
    // ALL_ZL_IN_REPORT, leaves personId unset and sets objectName to an empty text.
    const auto head = U::getValidationResultWithPersonExSectionByHead(vo(1), info());
    EXPECT_EQ(head[0]->errorType, SectionInvalidCause::ALL_ZL_IN_REPORT);
    EXPECT_EQ(head[0]->errors->at(0).errorType, SectionInvalidCause::ALL_ZL_IN_REPORT);
    EXPECT_FALSE(head[0]->errors->at(0).personId);
    EXPECT_EQ(head[0]->errors->at(0).objectName, "");
}

TEST(UtilsValidator, CopiesWithThePersonKeepPlainErrorsPlain) {
    // One plain error and one section error with the cause TD, to show that copying treats them
    // differently.
    validation::core::validators::ValidationErrors errors{
        U::getValidationResults(vo(1), info(), std::nullopt)[0]->errors->at(0),
        U::getValidationErrorExSection(vo(2), info(), std::nullopt, nullptr, std::nullopt,
                                       validation::core::validators::ObjectIds{3}, SectionInvalidCause::TD)};
    // Without a person the STAJ asked for is not applied to the result, which stays a plain one.
    const auto none = U::createValidationResultWithPersonSection(errors, info(), nullptr, SectionInvalidCause::STAJ);
    EXPECT_FALSE(none[0]->isSection());
    EXPECT_FALSE(none[0]->errors->at(0).personId);

    // With a person both copies get the person's id, 7, but only the error that already had a
    // cause gets the new one: TD becomes STAJ, and the plain error stays without a cause.
    const auto copied = U::createValidationResultWithPersonSection(errors, info(), person(), SectionInvalidCause::STAJ);
    EXPECT_EQ(copied[0]->errorType, SectionInvalidCause::STAJ);
    EXPECT_FALSE(copied[0]->errors->at(0).isSection());
    EXPECT_EQ(copied[0]->errors->at(0).personId, 7);
    EXPECT_EQ(copied[0]->errors->at(1).errorType, SectionInvalidCause::STAJ);
    EXPECT_EQ(copied[0]->errors->at(1).personId, 7);
}

TEST(UtilsValidator, BlankAndAbsentTexts) {
    // The helpers take pointers to optionals, so the values need names and must outlive the calls.
    const std::optional<std::string> none, empty = "", space = " ", letter = " a", nbsp = "\u00A0";
    // With nothing to look at, both questions are answered with true.
    EXPECT_TRUE(U::allStringsIsBlank({}));
    EXPECT_TRUE(U::allNull({}));
    EXPECT_TRUE(U::allStringsIsBlank({&empty, &none}));
    EXPECT_FALSE(U::allStringsIsBlank({&letter}));
    // A no-break space is not blank here, though an ordinary space is.
    EXPECT_FALSE(U::allStringsIsBlank({&nbsp}));
    // The two helpers differ on an empty text: it is blank, but it is not null. An absent one is
    // both.
    EXPECT_FALSE(U::allNull({&empty}));
    EXPECT_TRUE(U::allNull({&none}));
    EXPECT_TRUE(U::allStringsIsBlank({&space}));
}

}  // namespace
