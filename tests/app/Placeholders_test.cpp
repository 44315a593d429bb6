/*
 * Runs a table of texts through resolvePlaceholders, each against its own set of variables, and
 * checks either the resolved text or that SettingsError is thrown.
 */
#include "app/Placeholders.h"

#include <gtest/gtest.h>

#include "app/TestEnvironment.h"

namespace {

using mirt::app::resolvePlaceholders;
using mirt::app::SettingsError;
using mirt::config::testing::environmentOf;

struct PlaceholderCase {
    const char* name;
    const char* text;
    // A name missing here counts as unset, while one mapped to "" is set: with X mapped to "",
    // "${X:7}" gives "" and not 7.
    std::map<std::string, std::string> env;
    const char* expected;  // nullptr: SettingsError
};

TEST(Placeholders, ResolvesVariablesAndDefaults) {
    const PlaceholderCase cases[] = {
        {"variable set", "${ZL_LIMIT:200}", {{"ZL_LIMIT", "500"}}, "500"},
        {"variable unset takes default", "${ZL_LIMIT:200}", {}, "200"},
        {"default with blanks", "${TLK_MDM_CACHE_TTL:0 0 21 * * *}", {}, "0 0 21 * * *"},
        {"default with colons", "${URL:http://host:8080/x}", {}, "http://host:8080/x"},
        {"empty default", "${X:}", {}, ""},
        {"variable set to empty wins", "${X:7}", {{"X", ""}}, ""},
        {"variable value not re-expanded", "${X:1}", {{"X", "${Y:2}"}}, "${Y:2}"},
        {"text around and two placeholders", "a${A:1}b${B:2}c", {{"B", "x"}}, "a1bxc"},
        {"no placeholder", "plain text", {}, "plain text"},
        {"no default, variable set", "${HOME_DIR}", {{"HOME_DIR", "/h"}}, "/h"},
        {"no default, variable unset", "${HOME_DIR}", {}, nullptr},
        {"unclosed placeholder", "${ZL_LIMIT:200", {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Tests the pointer, not the text: the rows expecting "" are non-null and so still compare
        // the result.
        if (c.expected) {
            EXPECT_EQ(resolvePlaceholders(c.text, environmentOf(c.env)), c.expected);
        } else {
            EXPECT_THROW(resolvePlaceholders(c.text, environmentOf(c.env)), SettingsError);
        }
    }
}

}  // namespace
