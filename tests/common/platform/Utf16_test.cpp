/*
 * Checks conversion between UTF-16 and UTF-8, first on whole strings and then behind stream
 * buffers whose console ends are lambdas. The input buffer pulls UTF-16 pieces and gives
 * std::getline UTF-8 bytes; the output buffer takes UTF-8 bytes and hands UTF-16 text to its
 * writer at a flush. Both must carry an unfinished character over to the next piece or flush.
 */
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

// Each byte of a broken sequence becomes one U+FFFD, as the protocol writer and file names have it.
TEST(Utf16, FromUtf8) {
    // ED A0 80 would decode to the surrogate D800, so its three bytes give three U+FFFD. E0 A0 80
    // decodes to U+0800, the lowest value that needs three bytes, and is accepted.
    const struct {
        const char* name;
        std::string utf8;
        std::u16string units;
    } cases[] = {
        {"ASCII, Cyrillic, a pair", "a\xD0\x96\xF0\x9F\x98\x80", u"a\u0416\xD83D\xDE00"},
        {"Windows-1251 bytes", "\xCE\xF2", u"\uFFFD\uFFFD"},
        {"overlong slash", "a\xE0\x80\xAF" "b", u"a\uFFFD\uFFFD\uFFFDb"},
        {"overlong in four bytes", "\xF0\x80\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut at the end", "x\xE2\x82", u"x\uFFFD\uFFFD"},
        {"the shortest three- and four-byte forms", "\xE0\xA0\x80\xF0\x90\x80\x80", u"\u0800\xD800\xDC00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(common::platform::utf8ToUtf16(c.utf8), c.units);
    }
}

std::vector<std::string> linesOf(std::vector<std::u16string> pieces) {
    std::size_t next = 0;
    // An empty piece tells the buffer that the input has ended, so the lambda goes on returning
    // one once the pieces run out.
    Utf16InputBuffer buffer([&] { return next < pieces.size() ? pieces[next++] : std::u16string(); });
    std::istream in(&buffer);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(Utf16InputBuffer, ConsoleLinesAsUtf8) {
    // std::getline removes only the LF, so the expected lines without CR show that the buffer
    // drops it.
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
    // The text arrives as a view; emplace_back copies it, so the list does not depend on the
    // buffer's storage.
    Utf16OutputBuffer buffer([&](std::u16string_view text) { writes.emplace_back(text); });
    std::ostream out(&buffer);
    const std::string zhe = "Ж", emoji = "😀";
    // Ж is D0 96 and 😀 is F0 9F 98 80. The first flush writes "ab" and holds D0 back, the second
    // completes Ж and holds F0 9F 98, and the third adds 80.
    out << "ab" << zhe.substr(0, 1) << std::flush;         // Ж cut after its first byte
    out << zhe.substr(1) << emoji.substr(0, 3) << std::flush;  // and 😀 after three of four
    out << emoji.substr(3) << "\n" << std::flush;
    out << std::flush;                                      // nothing pending: no write
    EXPECT_EQ(writes, (std::vector<std::u16string>{u"ab", u"Ж", u"😀\n"}));
}

}  // namespace
