#include "common/platform/StandardInput.h"
#include "common/platform/StandardOutput.h"
#include "common/platform/Utf16.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using common::platform::Utf16InputBuffer;
using common::platform::Utf16OutputBuffer;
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

TEST(Utf16OutputBuffer, CompleteCharactersAtEachFlush) {
    std::vector<std::u16string> writes;
    Utf16OutputBuffer buffer([&](std::u16string_view text) { writes.emplace_back(text); });
    std::ostream out(&buffer);
    const std::string zhe = "Ж", emoji = "😀";
    out << "ab" << zhe.substr(0, 1) << std::flush;         // Ж cut after its first byte
    out << zhe.substr(1) << emoji.substr(0, 3) << std::flush;  // and 😀 after three of four
    out << emoji.substr(3) << "\n" << std::flush;
    out << std::flush;                                      // nothing pending: no write
    EXPECT_EQ(writes, (std::vector<std::u16string>{u"ab", u"Ж", u"😀\n"}));
}

}  // namespace
