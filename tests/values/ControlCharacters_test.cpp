/*
 * Checks escapeControlCharacters against a table of texts: controls and line separators must come
 * back as visible escapes, and the rest byte for byte.
 */
#include "values/ControlCharacters.h"

#include <gtest/gtest.h>

namespace {

using mirt::values::escapeControlCharacters;

TEST(ControlCharacters, EscapedSoThatTheTextStaysOnOneLine) {
    const struct {
        const char* name;
        // A std::string and not a C string, because one row holds a NUL, at which a C string would
        // end.
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain text and Cyrillic stay", "C:\\Отчёты\\a b.xml", "C:\\Отчёты\\a b.xml"},
        {"line feed, carriage return, tab", "a\nb\rc\td", "a\\nb\\rc\\td"},
        {"a forged log line", "x.xml\n12:00:00 ERROR - y.xml", "x.xml\\n12:00:00 ERROR - y.xml"},
        {"other C0 controls, NUL and DEL", std::string("\x01\x1B[0m\x7F", 6) + std::string(1, '\0'),
         "\\u0001\\u001B[0m\\u007F\\u0000"},
        {"C1 controls (NEL)",
         "a\xC2\x85"
         "b\xC2\x9F",
         "a\\u0085b\\u009F"},
        {"line and paragraph separators",
         "a\xE2\x80\xA8"
         "b\xE2\x80\xA9",
         "a\\u2028b\\u2029"},
        {"neighbours of the separators stay", "\xE2\x80\xA7\xE2\x80\xAA\xC2\xA0", "\xE2\x80\xA7\xE2\x80\xAA\xC2\xA0"},
        {"bytes that are no UTF-8 stay", "\xFF\xC2", "\xFF\xC2"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(escapeControlCharacters(c.text), c.shown);
    }
}

}  // namespace
