#include "common/platform/StandardInput.h"
#include "common/platform/Utf16.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using common::platform::Utf16InputBuffer;
using common::platform::utf16ToUtf8;

TEST(Utf16, ToUtf8) {
    const std::pair<std::u16string, std::string> cases[] = {
        {u"", ""},
        {u"x.xml", "x.xml"},
        {u"УПП_Отчёт.xml", "УПП_Отчёт.xml"},
        {u"€😀", "€😀"},
        {std::u16string(1, u'\xD83D') + u"a", "\xEF\xBF\xBD" "a"},  // lone high surrogate
        {std::u16string(1, u'\xDE00'), "\xEF\xBF\xBD"},             // lone low surrogate
    };
    for (const auto& [units, utf8] : cases) EXPECT_EQ(utf16ToUtf8(units), utf8) << utf8;
}

std::vector<std::string> linesOf(std::vector<std::u16string> pieces) {
    std::size_t next = 0;
    Utf16InputBuffer buffer([&] { return next < pieces.size() ? pieces[next++] : std::u16string(); });
    std::istream in(&buffer);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(Utf16InputBuffer, ConsoleLinesAsUtf8) {
    const struct {
        const char* name;
        std::vector<std::u16string> pieces;
        std::vector<std::string> lines;
    } cases[] = {
        {"lines with CR LF", {u"C:\\Отчёты\\a.xml\r\n", u"exit\r\n"}, {"C:\\Отчёты\\a.xml", "exit"}},
        {"a line in several pieces", {u"C:\\От", u"чёт.xml\r\n"}, {"C:\\Отчёт.xml"}},
        {"a surrogate pair cut between pieces", {u"a\xD83D", u"\xDE00\r\n"}, {"a😀"}},
        {"Ctrl+Z ends the input", {u"a\r\n", u"\x1A\r\n", u"never\r\n"}, {"a"}},
        {"nothing at all", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linesOf(c.pieces), c.lines);
    }
}

}  // namespace
