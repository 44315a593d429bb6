// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "rules/generic/TextValidators.h"

#include <gtest/gtest.h>

#include "rules/framework/RuleTestSupport.h"

namespace {

using namespace rule_test;
using namespace mirt::rules::generic;
using mirt::model::AddedEvent;
using mirt::model::Basis;
using mirt::model::Fio;
using mirt::model::GroundsDismissal;
using mirt::model::make;
using mirt::rules::framework::SectionInvalidCause;

// A text passes when its characters are all allowed and it holds more than one letter repeated.
// Case is ignored for this: "Ааа" and "Ёё" fail, while "ЕЁ" has two different letters and passes.
TEST(AllowedSymbol, IsValid) {
    struct Row {
        const char* name;
        std::optional<std::string> text;
        bool valid;
    };
    // One further character beside the letter can be enough, as "а а" and "Аа-" show, but digits
    // and symbols without a letter fail. A single character outside the allowed set rejects the
    // whole text: "Café" has four different letters and fails for its last one. Tab and line feed
    // are outside the set, whereas the euro sign and the no-break space are inside it.
    const Row rows[] = {
        {"none", std::nullopt, false},
        {"empty", "", false},
        {"one letter in two cases", "Ааа", false},
        {"single letter", "Ж", false},
        {"yo in two cases", "Ёё", false},
        {"two different letters", "ЕЁ", true},
        {"letter space letter", "а а", true},
        {"letters and hyphen", "Аа-", true},
        {"digits only", "12345", false},
        {"symbols and digits", "№ 12-3", false},
        {"word space digit", "Отдел 5", true},
        {"accented latin", "Caf\u00E9", false},
        {"ukrainian yi", "Ї\u0407", false},
        {"superscript two", "м\u00B2", false},
        {"roman numeral", "Цех \u2160", false},
        {"soft hyphen", "ма\u00ADма", false},
        {"tab", "ма\tма", false},
        {"line feed", "ма\nма", false},
        {"outside the basic plane", "мама\U0001F600", false},
        {"euro sign", "Сумма\u20AC", true},
        {"arabic-indic digit", "\u0660аб", true},
        {"no-break space alone", "\u00A0", false},
        {"two letters joined by no-break space", "а\u00A0б", true},
        {"latin word", "Director", true},
    };
    for (const auto& row : rows) EXPECT_EQ(AllowedSymbolValidator::isValid(row.text), row.valid) << row.name;
}

// An error needs both the last and the first name to be blank. The middle name does not count, so
// a person with nothing but a middle name is reported.
TEST(FirstAndLastName, Table) {
    struct Row {
        const char* name;
        std::optional<std::string> last, first, middle;
        int errors;
    };
    // Absent, empty, spaces and tabs are all blank here, but a no-break space is content, so a
    // first name made of it passes.
    const Row rows[] = {
        {"last name only", "Иванов", std::nullopt, std::nullopt, 0},
        {"both absent", std::nullopt, std::nullopt, std::nullopt, 1},
        {"both empty", "", "", std::nullopt, 1},
        {"both spaces", "  ", " ", std::nullopt, 1},
        {"both tabs", "\t", "\t\t", std::nullopt, 1},
        {"first name no-break space", std::nullopt, "\u00A0", std::nullopt, 0},
        {"middle name alone", std::nullopt, std::nullopt, "Иванович", 1},
    };
    for (const auto& row : rows) {
        FirstAndLastNameValidator rule{info(), vo(make<Fio>(row.last, row.first, row.middle), 9), person(), true};
        const auto r = rule.validate();
        // Stops before r[0] is read if the number of errors is not the expected one.
        ASSERT_EQ(errorCount(r), row.errors) << row.name;
        if (row.errors) {
            EXPECT_EQ(r[0]->errorType, SectionInvalidCause::ZL) << row.name;
            EXPECT_EQ(lineOf(r[0]->errors->at(0)), 9) << row.name;
        }
    }
    // A registry line has no person: the error carries no details.
    FirstAndLastNameValidator line{info(), vo(make<Fio>(std::nullopt, std::nullopt, std::nullopt)), nullptr, true};
    const auto r = line.validate();
    EXPECT_FALSE(r[0]->errors->at(0).personId);
    // The label is present and empty here, whereas other rules leave it absent; the two are
    // different values for a reader of the error.
    EXPECT_EQ(r[0]->errors->at(0).objectName, "");
}

// Reports a text made up of zeros alone, whatever its length: one zero fails like twelve. An empty
// or absent text holds no zero and passes, and a space between zeros is enough to make the text
// something else.
TEST(NumberConsistsZero, Table) {
    struct Row {
        const char* name;
        std::optional<std::string> inn;
        int errors;
    };
    const Row rows[] = {
        {"single zero", "0", 1},
        {"twelve zeros", "000000000000", 1},
        {"empty", "", 0},
        {"one digit not zero", "000000000010", 0},
        {"zeros split by space", "0 0", 0},
        {"absent", std::nullopt, 0},
    };
    for (const auto& row : rows) {
        // An absent number becomes an object without a value but with the same line, so the rule
        // itself has to handle the missing text.
        NumberConsistsZeroValidator rule{info(), row.inn ? vo(*row.inn, 4, true) : absent(4), person()};
        const auto r = rule.validate();
        ASSERT_EQ(errorCount(r), row.errors) << row.name;
        if (row.errors) {
            // The label names the checked number first, ahead of the details of the person.
            EXPECT_EQ(r[0]->errors->at(0).objectName, "ИНН, СНИЛС, ФИО") << row.name;
            EXPECT_EQ(r[0]->errorType, SectionInvalidCause::ZL);
        }
    }
}

// Reports an event when one of its texts is not empty and consists of ordinary spaces alone. Tabs
// and no-break spaces do not count as spaces here, unlike the name rule above, where tabs are
// blank.
TEST(Whitespaces, Table) {
    auto event = [](auto fill) {
        AddedEvent e;
        // The list has to exist before fill runs, because fill appends through the optional
        // without testing it. It also means that an event with an empty list is covered by the
        // last row.
        e.basises.emplace();
        fill(e);
        return make<AddedEvent>(e);
    };
    struct Row {
        const char* name;
        std::shared_ptr<const AddedEvent> event;
        int errors;
    };
    const Row rows[] = {
        {"position of one space", event([](AddedEvent& e) { e.position = " "; }), 1},
        {"space letter space", event([](AddedEvent& e) { e.position = " а "; }), 0},
        {"empty text", event([](AddedEvent& e) { e.position = ""; }), 0},
        {"tabs only", event([](AddedEvent& e) { e.reasonDismissal = "\t\t"; }), 0},
        {"no-break space only", event([](AddedEvent& e) { e.additionalInformationOfEvent = "\u00A0"; }), 0},
        {"series of spaces in second basis", event([](AddedEvent& e) {
             // The first basis is in order and the second is not, so a check that stopped after
             // the first entry would miss the error.
             e.basises->push_back(make<Basis>(Basis{.name = "Приказ"}));
             e.basises->push_back(make<Basis>(Basis{.series = "   "}));
         }),
         1},
        {"two space-only texts give one error", event([](AddedEvent& e) {
             // Position and grounds are both bad, yet one error is expected: the rule reports the
             // event, not the single text.
             e.position = " ";
             e.groundsDismissal = make<GroundsDismissal>(GroundsDismissal{.part = "  "});
         }),
         1},
        {"nothing at all", event([](AddedEvent&) {}), 0},
    };
    for (const auto& row : rows) {
        WhitespacesValidator rule{info(), vo(row.event, 3), person(), std::int64_t{42}};
        const auto r = rule.validate();
        ASSERT_EQ(errorCount(r), row.errors) << row.name;
        if (row.errors) {
            EXPECT_EQ(lineOf(r[0]->errors->at(0)), 3) << row.name;
            EXPECT_EQ(r[0]->errors->at(0).errorType, SectionInvalidCause::TD);
            // The block id handed to the constructor is what links the error to its event.
            EXPECT_EQ(r[0]->errors->at(0).objectIds, (mirt::rules::framework::ObjectIds{42}));
        }
    }
}

}  // namespace
