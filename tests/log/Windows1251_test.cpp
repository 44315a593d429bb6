/*
 * Checks a table of UTF-8 strings against the exact Windows-1251 bytes each must encode to.
 */
#include "log/Windows1251.h"

#include <gtest/gtest.h>

namespace {

TEST(Windows1251, EncodesCyrillicAndReplacesTheRest) {
    // One '?' replaces a whole character, not each byte: the four-byte emoji gives one, as does a
    // lone 0xD0.
    const std::pair<std::string, std::string> cases[] = {
        {"abc 123", "abc 123"},
        {"АЯаяЁё", "\xC0\xDF\xE0\xFF\xA8\xB8"},
        {"№ «» — €", "\xB9 \xAB\xBB \x97 \x88"},
        {"ЄІЇҐ", "\xAA\xB2\xAF\xA5"},
        {"日本", "??"},
        {"😀x", "?x"},
        {"a\xFF"
         "b",
         "a?b"},
        {"\xD0", "?"},
    };
    for (const auto& [utf8, expected] : cases) {
        SCOPED_TRACE(utf8);
        EXPECT_EQ(mirt::log::utf8ToWindows1251(utf8), expected);
    }
}

}  // namespace
