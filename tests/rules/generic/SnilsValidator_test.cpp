// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "rules/generic/SnilsValidator.h"

#include <gtest/gtest.h>

#include "rules/framework/RuleTestSupport.h"
#include "rules/framework/SnilsValidatorSupport.h"

namespace {

using namespace rule_test;
using mirt::rules::framework::SectionInvalidCause;
using mirt::rules::generic::SnilsValidator;

// The nine digits are weighted 9 down to 1 and summed. A sum below 100 is the check number itself,
// 100 and 101 give 00, and a larger sum is taken modulo 101, where a remainder of 100 gives 00
// again. For 123456789 the sum is 165, and 165 - 101 = 64.
TEST(SnilsCheckNumber, Table) {
    struct Row {
        const char* name;
        std::string snils;
        bool valid;
    };
    // Below 001-001-999 the check number is not compared: 001-001-998 has the sum 64, yet both 99
    // and 00 pass. At 001-001-999 the sum decides, 7 + 4 + 27 + 18 + 9 = 65.
    const Row rows[] = {
        {"below 001-001-999, any check number", "00100199899", true},
        {"below 001-001-999, zeros", "00100199800", true},
        {"001-001-999 is tested", "00100199900", false},
        {"001-001-999 right number", "00100199965", true},
        {"sum 100 needs 00", "05023431600", true},
        {"sum 100 rejects 100", "050234316100", false},
        {"sum 101 needs 00", "01610339600", true},
        {"sum 201 has remainder 100: 00", "82098123300", true},
        {"sum 201 rejects 99", "82098123399", false},
        {"sum 202 has remainder 0: 00", "91370285800", true},
        {"sum below 100 is itself", "10008030664", true},
        {"digits 1 to 9 give 64", "12345678964", true},
        {"digits 1 to 9 reject 65", "12345678965", false},
        {"a sum of 95", "11223344595", true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(mirt::rules::framework::SnilsValidatorSupport::checkSnilsCRC(row.snils), row.valid) << row.name;
    // The calculation works on the nine digits alone and returns a number, so no check digits need
    // to follow them.
    EXPECT_EQ(mirt::rules::framework::SnilsValidatorSupport::getSnilsCRC("123456789", 0, 9), 64);
}

// Malformed text raises an exception instead of returning false: too few digits, separators
// between the groups, and nine digits with no check number after them.
TEST(SnilsCheckNumber, TextThatIsNotDigitsFails) {
    for (const char* bad : {"12345", "123-456-789 64", "123456789"})
        EXPECT_THROW(mirt::rules::framework::SnilsValidatorSupport::checkSnilsCRC(bad), std::invalid_argument) << bad;
}

// "\d" of the schema lets digits of other scripts through: the rule reports such a SNILS.
TEST(SnilsValidator, DigitsOfOtherScriptsAreReportedNotThrown) {
    // The expected text is grouped by characters, not bytes. A full-width digit takes three bytes
    // in UTF-8 and an Arabic-Indic digit two, yet the groups still hold 3, 3, 3 and 2 digits.
    const struct {
        const char* name;
        std::string snils;
        std::string shown;
    } cases[] = {
        {"full-width", "１１２２３３４４５９５", "１１２-２３３-４４５ ９５, Иванов Иван"},
        {"Arabic-Indic", "١١٢٢٣٣٤٤٥٩٥", "١١٢-٢٣٣-٤٤٥ ٩٥, Иванов Иван"},
        {"ASCII with one full-width check digit", "112233445９5", "112-233-445 ９5, Иванов Иван"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Eleven digits of another script must give false here, not the exception that malformed
        // text raises.
        EXPECT_FALSE(mirt::rules::framework::SnilsValidatorSupport::checkSnilsCRC(c.snils));
        SnilsValidator rule{info("ВСЗЛ.ОП.1.1", 30), vo(c.snils, 5, true), person(c.snils), true};
        const auto r = rule.validate();
        ASSERT_EQ(errorCount(r), 1);
        EXPECT_EQ(r[0]->errors->at(0).objectValue, c.shown);
    }
}

TEST(SnilsValidator, ReportsOneSectionErrorWithThePersonDetails) {
    // The weighted sum of 112233445 is 95, so 95 passes, and the 96 used below is wrong by one.
    SnilsValidator ok{info("ВСЗЛ.ОП.1.1", 30), vo(std::string("11223344595"), 5, true), person(), true};
    EXPECT_EQ(errorCount(ok.validate()), 0);

    SnilsValidator bad{info("ВСЗЛ.ОП.1.1", 30), vo(std::string("11223344596"), 5, true), person("11223344596"), true};
    const auto r = bad.validate();
    ASSERT_EQ(errorCount(r), 1);
    EXPECT_EQ(r[0]->errorType, SectionInvalidCause::ZL);
    const auto& e = r[0]->errors->at(0);
    EXPECT_EQ(e.errorType, SectionInvalidCause::ZL);
    EXPECT_EQ(lineOf(e), 5);
    // The error shows the number found and its holder but does not state the right check number.
    EXPECT_FALSE(e.expectedValue);
    EXPECT_EQ(e.personId, 7);
    EXPECT_EQ(e.objectName, "СНИЛС, ФИО");
    EXPECT_EQ(e.objectValue, "112-233-445 96, Иванов Иван");
    EXPECT_EQ(e.resultCode, 30);
    EXPECT_FALSE(e.objectIds);

    // The copy gives a person that can be changed. Once the name is null, the label must shrink to
    // the number alone.
    auto noName = std::make_shared<mirt::model::PersonInfoEfs>(*person("11223344596"));
    noName->fio = nullptr;
    SnilsValidator nameless{info(), vo(std::string("11223344596")), noName, true};
    EXPECT_EQ(nameless.validate()[0]->errors->at(0).objectName, "СНИЛС");

    // With the last argument false the result is no section: the person id stays on the error, but
    // the label is absent, not empty.
    SnilsValidator plain{info(), vo(std::string("11223344596")), person(), false};
    const auto p = plain.validate();
    EXPECT_FALSE(p[0]->isSection());
    EXPECT_EQ(p[0]->errors->at(0).personId, 7);
    EXPECT_FALSE(p[0]->errors->at(0).objectName);
}

}  // namespace
