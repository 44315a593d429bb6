#include "xml/TextValues.h"
#include "xml/XmlInputSafety.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A conversion that fails quotes a text of a typed value's characters (those the schema check
// lets through) whole, and a longer one by its length only, in characters: a letter of two bytes
// is one, as the schema check counts it.
TEST(TextValues, AFailureQuotesATextOfAValuesCharactersWhole) {
    const std::size_t most = mirt::xml::kMaxTypedValueCharacters;
    auto letters = [](std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) text += "ж";
        return text;
    };
    const struct {
        const char* name;
        std::string text;
        std::string reason;
    } cases[] = {
        {"the longest text of letters of two bytes", letters(most), "not a decimal: \"" + letters(most) + "\""},
        {"one letter longer", letters(most + 1), "not a decimal: a text of 4097 characters"},
        {"the longest text of ASCII", std::string(most, 'x'), "not a decimal: \"" + std::string(most, 'x') + "\""},
        {"one character longer", std::string(most + 1, 'x'), "not a decimal: a text of 4097 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            mirt::xml::parseDecimal(c.text);
            ADD_FAILURE() << "converted";
        } catch (const mirt::xml::BindError& e) {
            EXPECT_EQ(e.what(), c.reason);
        }
    }
}

}  // namespace
