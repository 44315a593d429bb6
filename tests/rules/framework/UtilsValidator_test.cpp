// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "rules/framework/UtilsValidator.h"

#include <gtest/gtest.h>

#include "rules/framework/RuleTestSupport.h"

namespace {

using namespace rule_test;
using mirt::rules::framework::SectionInvalidCause;

// Both builders of a passed result, with and without a person, must give the same shape: one
// result whose error list exists but is empty. Code that walks the errors relies on that
// difference between empty and null.
TEST(UtilsValidator, CorrectResultsHoldTheRuleAndAnEmptyList) {
    for (const auto& r :
         {mirt::rules::framework::UtilsValidator::getCorrectValidationResult(info()),
          mirt::rules::framework::UtilsValidator::getCorrectValidationResultWithPerson(info(), person())}) {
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
    // Declared first, so it is destroyed last and stays alive through every call below, including
    // the ones that should reuse a result.
    const mirt::rules::framework::ResultReuse::Scope reuse;
    auto passed =
        mirt::rules::framework::UtilsValidator::getCorrectValidationResultWithPerson(info("ПРОШЛА.1"), person());
    // These two fields are filled so that a reused object would betray leftovers when it is
    // checked again further down.
    passed[0]->snils = "112-233-445 95";
    passed[0]->errorType = SectionInvalidCause::STAJ;
    auto failed = mirt::rules::framework::UtilsValidator::getValidationResults(vo(std::string("x"), 12),
                                                                               info("ОШИБКА.1", 40), std::nullopt);
    auto kept = mirt::rules::framework::UtilsValidator::getCorrectValidationResult(info("ДЕРЖИТСЯ.1"));
    // A second owner for the passed result, which must keep it from being reused although it is no
    // error.
    const auto held = kept[0];
    // A raw pointer does not count as an owner. It serves for comparing addresses later and is not
    // dereferenced.
    const auto* free = passed[0].get();
    const auto error = failed[0];

    // The list copies the shared pointers, so the three source vectors must be cleared before the
    // list is given back. Otherwise the first result would still have a second owner and would not
    // count as free.
    mirt::rules::framework::ValidationResults list{passed[0], failed[0], kept[0]};
    passed.clear();
    failed.clear();
    kept.clear();
    mirt::rules::framework::ResultReuse::giveBack(std::move(list));
    // The error and the held result must come through the hand-over with their contents untouched,
    // since others still read them.
    EXPECT_EQ(error->info.verificationCode, "ОШИБКА.1");
    ASSERT_TRUE(error->isError());
    EXPECT_EQ(held->info.verificationCode, "ДЕРЖИТСЯ.1");

    const auto again = mirt::rules::framework::UtilsValidator::getCorrectValidationResult(info("СНОВА.1"));
    ASSERT_EQ(again.size(), 1u);
    // The same address proves that the object was reused and not newly allocated.
    EXPECT_EQ(again[0].get(), free);
    EXPECT_EQ(again[0]->info.verificationCode, "СНОВА.1");
    ASSERT_TRUE(again[0]->errors);
    EXPECT_TRUE(again[0]->errors->empty());
    EXPECT_FALSE(again[0]->snils || again[0]->errorType);
    // The one free result is already in use through the previous vector, so this call must not
    // fall back on the error or the held result.
    const auto next = mirt::rules::framework::UtilsValidator::getCorrectValidationResult(info("НОВЫЙ.1"));
    EXPECT_NE(next[0].get(), error.get());
    EXPECT_NE(next[0].get(), held.get());
}

// Results are kept only while a scope lives on the thread: outside one, a result given back goes
// away, and one given back inside a scope goes away with the scope.
TEST(UtilsValidator, ResultsAreKeptOnlyWithinAReuseScope) {
    auto outside = mirt::rules::framework::UtilsValidator::getCorrectValidationResult(info("ВНЕ.1"));
    // A weak pointer watches the result without owning it, so it expires as soon as the last owner
    // lets go.
    const std::weak_ptr<mirt::rules::framework::ValidationResult> dropped = outside[0];
    mirt::rules::framework::ResultReuse::giveBack(std::move(outside));
    EXPECT_TRUE(dropped.expired());

    std::weak_ptr<mirt::rules::framework::ValidationResult> kept;
    {
        const mirt::rules::framework::ResultReuse::Scope reuse;
        auto inside = mirt::rules::framework::UtilsValidator::getCorrectValidationResult(info("ВНУТРИ.1"));
        kept = inside[0];
        // The vector is moved in, so the test keeps no owner of its own. If the result is still
        // alive on the next line, the reuse store is what holds it.
        mirt::rules::framework::ResultReuse::giveBack(std::move(inside));
        EXPECT_FALSE(kept.expired());
    }
    EXPECT_TRUE(kept.expired());
}

TEST(UtilsValidator, PlainErrorCarriesTheResultCodeAndNothingElse) {
    const auto r = mirt::rules::framework::UtilsValidator::getValidationResults(vo(std::string("x"), 12), info("К", 40),
                                                                                std::nullopt);
    const auto& e = r.at(0)->errors->at(0);
    EXPECT_EQ(e.resultCode, 40);
    EXPECT_FALSE(e.expectedValue || e.personId || e.objectName || e.objectValue || e.isSection());
    EXPECT_EQ(lineOf(e), 12);
}

// Labels and values are built in parallel in the order tax number, СНИЛС, name, and a missing part
// drops out of both. A name that is present but blank keeps its label, so the value ends with a
// comma and a blank.
TEST(UtilsValidator, PersonDetails) {
    struct Row {
        const char* name;
        PersonPtr person;
        std::optional<std::string> inn;
        std::string names, values;
    };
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
        const auto e = mirt::rules::framework::UtilsValidator::getValidationErrorEx(vo(1), info(), std::nullopt,
                                                                                    row.person, row.inn);
        // With no person the names and values are present but empty, unlike the plain error, where
        // they are absent.
        EXPECT_EQ(e.objectName, row.names) << row.name;
        EXPECT_EQ(e.objectValue, row.values) << row.name;
        EXPECT_EQ(e.personId.has_value(), row.person != nullptr) << row.name;
    }
}

// The digits are poured into the form 3-3-3 blank 2. Nine digits give 112-233-445 followed by
// three blanks: the separator and two for the missing digits. A twelfth digit is cut off. Text
// already in this form comes back unchanged.
TEST(UtilsValidator, SnilsDisplayForm) {
    struct Row {
        std::string in, out;
    };
    const Row rows[] = {{"11223344595", "112-233-445 95"},
                        {"112-233-445 95", "112-233-445 95"},
                        {"112233445", "112-233-445   "},
                        {"112233445951", "112-233-445 95"}};
    for (const auto& row : rows)
        EXPECT_EQ(mirt::rules::framework::UtilsValidator::convertSnils(row.in), row.out) << row.in;
    // The last separator must be a blank. A hyphen in its place is rejected with an exception and
    // not corrected.
    EXPECT_THROW(mirt::rules::framework::UtilsValidator::convertSnils("112-233-445-95"), std::invalid_argument);
}

// A missing object id must leave the whole id set absent, while the id 5 becomes a set of one. The
// section is written to the result, and the builder by head sets its own section without being
// given one.
TEST(UtilsValidator, SectionBuilders) {
    const auto noId = mirt::rules::framework::UtilsValidator::getValidationResultWithPersonExSection(
        vo(1), info(), std::nullopt, person(), SectionInvalidCause::TD, std::nullopt);
    EXPECT_FALSE(noId[0]->errors->at(0).objectIds);
    const auto withId = mirt::rules::framework::UtilsValidator::getValidationResultWithPersonExSection(
        vo(1), info(), std::nullopt, person(), SectionInvalidCause::TD, std::int64_t{5});
    EXPECT_EQ(withId[0]->errors->at(0).objectIds, (mirt::rules::framework::ObjectIds{5}));
    EXPECT_EQ(withId[0]->errorType, SectionInvalidCause::TD);

    const auto head =
        mirt::rules::framework::UtilsValidator::getValidationResultWithPersonExSectionByHead(vo(1), info());
    EXPECT_EQ(head[0]->errorType, SectionInvalidCause::ALL_ZL_IN_REPORT);
    EXPECT_EQ(head[0]->errors->at(0).errorType, SectionInvalidCause::ALL_ZL_IN_REPORT);
    // The builder by head takes no person, so there is no person id, yet the object name is still
    // present as an empty text.
    EXPECT_FALSE(head[0]->errors->at(0).personId);
    EXPECT_EQ(head[0]->errors->at(0).objectName, "");
}

TEST(UtilsValidator, CopiesWithThePersonKeepPlainErrorsPlain) {
    // One plain error and one with section TD, both without a person, so the copies show which
    // fields are changed for which kind.
    mirt::rules::framework::ValidationErrors errors{
        mirt::rules::framework::UtilsValidator::getValidationResults(vo(1), info(), std::nullopt)[0]->errors->at(0),
        mirt::rules::framework::UtilsValidator::getValidationErrorExSection(
            vo(2), info(), std::nullopt, nullptr, std::nullopt, mirt::rules::framework::ObjectIds{3},
            SectionInvalidCause::TD)};
    // Without a person the requested section STAJ is not applied to the result, and no person id
    // appears.
    const auto none = mirt::rules::framework::UtilsValidator::createValidationResultWithPersonSection(
        errors, info(), nullptr, SectionInvalidCause::STAJ);
    EXPECT_FALSE(none[0]->isSection());
    EXPECT_FALSE(none[0]->errors->at(0).personId);

    // With a person both copies get the id 7. The section of the second changes from TD to STAJ,
    // while the first, which had none, must not gain one.
    const auto copied = mirt::rules::framework::UtilsValidator::createValidationResultWithPersonSection(
        errors, info(), person(), SectionInvalidCause::STAJ);
    EXPECT_EQ(copied[0]->errorType, SectionInvalidCause::STAJ);
    EXPECT_FALSE(copied[0]->errors->at(0).isSection());
    EXPECT_EQ(copied[0]->errors->at(0).personId, 7);
    EXPECT_EQ(copied[0]->errors->at(1).errorType, SectionInvalidCause::STAJ);
    EXPECT_EQ(copied[0]->errors->at(1).personId, 7);
}

// The two checks differ on empty text: it is blank but not null. An absent text is both, and an
// empty list satisfies either check. A no-break space counts as content, so a text holding just
// that is not blank.
TEST(UtilsValidator, BlankAndAbsentTexts) {
    const std::optional<std::string> none, empty = "", space = " ", letter = " a", nbsp = "\u00A0";
    EXPECT_TRUE(mirt::rules::framework::UtilsValidator::allStringsIsBlank({}));
    EXPECT_TRUE(mirt::rules::framework::UtilsValidator::allNull({}));
    EXPECT_TRUE(mirt::rules::framework::UtilsValidator::allStringsIsBlank({&empty, &none}));
    EXPECT_FALSE(mirt::rules::framework::UtilsValidator::allStringsIsBlank({&letter}));
    EXPECT_FALSE(mirt::rules::framework::UtilsValidator::allStringsIsBlank({&nbsp}));
    EXPECT_FALSE(mirt::rules::framework::UtilsValidator::allNull({&empty}));
    EXPECT_TRUE(mirt::rules::framework::UtilsValidator::allNull({&none}));
    EXPECT_TRUE(mirt::rules::framework::UtilsValidator::allStringsIsBlank({&space}));
}

}  // namespace
