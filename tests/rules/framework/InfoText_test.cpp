/*
 * Holds InfoText against the std::optional<std::string> it is built from: for absent, empty and
 * filled text its accessors, comparisons and hash must agree with the original optional.
 */
#include "rules/framework/InfoText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "values/RecordImpl.h"

namespace {

using mirt::rules::framework::InfoText;

// A description text reads as the optional text it replaces: absent and empty differ,
// comparisons and hashes are those of the text.
TEST(InfoText, ReadsAsAnOptionalText) {
    const struct {
        const char* name;
        std::optional<std::string> text;
    } rows[] = {{"absent", std::nullopt}, {"empty", std::string()}, {"code", std::string("ВСЗЛ.ОП.1.1")}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const InfoText text(row.text);
        EXPECT_EQ(text.has_value(), row.text.has_value());
        EXPECT_EQ(static_cast<std::optional<std::string>>(text), row.text);
        EXPECT_TRUE(text == row.text);
        EXPECT_EQ(text == std::nullopt, !row.text);
        EXPECT_EQ(text.value_or("-"), row.text.value_or("-"));
        EXPECT_EQ(text.hashCode(), mirt::values::hashValue(row.text));
        if (row.text) {
            EXPECT_EQ(*text, *row.text);
            EXPECT_TRUE(text == *row.text);
            EXPECT_TRUE(text == row.text->c_str());
            EXPECT_EQ(text, InfoText(*row.text));
        } else {
            // The exception type is that of std::optional, as value() on an absent text has to
            // fail in the same way.
            EXPECT_THROW(static_cast<void>(text.value()), std::bad_optional_access);
            // view() gives an empty text for an absent one and so cannot tell them apart; the
            // comparison on the next line can.
            EXPECT_EQ(text.view(), "");
            EXPECT_FALSE(text == "");
        }
    }
    EXPECT_FALSE(InfoText("А") == InfoText("Б"));
    EXPECT_FALSE(InfoText() == InfoText(""));
}

}  // namespace
