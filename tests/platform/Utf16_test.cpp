/*
 * Checks the conversions between UTF-16 and UTF-8 both ways, the cutting of a text to a bound, and
 * the two stream buffers that have UTF-16 on one side and UTF-8 on the other. The conversion and
 * cutting tests are tables walked in a loop, each row named through SCOPED_TRACE so that a failure
 * tells its case. The buffer tests put a standard stream over the buffer and feed or record its
 * UTF-16 through a lambda, so they need no console. Their pieces and flushes fall inside
 * characters too, where a buffer has to carry an unfinished character over to the next call.
 */
#include "platform/StandardInput.h"
#include "platform/StandardOutput.h"
#include "values/Utf16.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using mirt::platform::Utf16InputBuffer;
using mirt::platform::Utf16OutputBuffer;
using mirt::values::utf16ToUtf8;

// A lone surrogate is U+FFFD, or its own three bytes where the caller keeps it; a text past the
// short buffer is measured first and must come out the same.
TEST(Utf16, ToUtf8) {
    using mirt::values::LoneSurrogate;
    const std::u16string high(1, u'\xD83D'), low(1, u'\xDE00');
    // 300 letters of one unit and two bytes each, so 600 bytes are expected before a row's ending
    // is added.
    const std::string longCyrillic = [] {
        std::string out;
        for (int i = 0; i < 300; ++i) out += "Ж";
        return out;
    }();
    const struct {
        const char* name;
        std::u16string units;
        std::string replaced;
        // Expected with LoneSurrogate::Keep: 0xD83D comes out as ED A0 BD, which strict UTF-8 does
        // not allow. The literals below are split before "a" because a \x escape takes in every
        // hex digit after it, and "a" is one.
        std::string kept;
    } cases[] = {
        {"empty", u"", "", ""},
        {"ASCII", u"x.xml", "x.xml", "x.xml"},
        {"Cyrillic", u"УПП_Отчёт.xml", "УПП_Отчёт.xml", "УПП_Отчёт.xml"},
        {"three bytes and a pair", u"€😀", "€😀", "€😀"},
        {"lone high surrogate", high + u"a",
         "\xEF\xBF\xBD"
         "a",
         "\xED\xA0\xBD"
         "a"},
        {"lone low surrogate", low, "\xEF\xBF\xBD", "\xED\xB8\x80"},
        {"high surrogate before a high one", high + high + low, "\xEF\xBF\xBD😀", "\xED\xA0\xBD😀"},
        {"long, a pair at its end", std::u16string(300, u'Ж') + high + low, longCyrillic + "😀", longCyrillic + "😀"},
        {"long, a lone surrogate at its end", std::u16string(300, u'Ж') + high, longCyrillic + "\xEF\xBF\xBD",
         longCyrillic + "\xED\xA0\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf16ToUtf8(c.units), c.replaced);
        EXPECT_EQ(utf16ToUtf8(c.units, LoneSurrogate::Keep), c.kept);
    }
}

// Each byte of a broken sequence becomes one U+FFFD, as the protocol writer and file names have it.
TEST(Utf16, FromUtf8) {
    // The rows stand at the edges of valid UTF-8: F4 90 80 80 would be U+110000, one past the last
    // code point, and ED A0 80 would be U+D800, a surrogate. E0 A0 80 and F0 90 80 80 are U+0800
    // and U+10000, the lowest code points that three and four bytes may carry.
    const struct {
        const char* name;
        std::string utf8;
        std::u16string units;
    } cases[] = {
        {"ASCII, Cyrillic, a pair", "a\xD0\x96\xF0\x9F\x98\x80", u"a\u0416\xD83D\xDE00"},
        {"Windows-1251 bytes", "\xCE\xF2", u"\uFFFD\uFFFD"},
        {"overlong slash",
         "a\xE0\x80\xAF"
         "b",
         u"a\uFFFD\uFFFD\uFFFDb"},
        {"overlong in four bytes", "\xF0\x80\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut at the end", "x\xE2\x82", u"x\uFFFD\uFFFD"},
        {"the shortest three- and four-byte forms", "\xE0\xA0\x80\xF0\x90\x80\x80", u"\u0800\xD800\xDC00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mirt::values::utf8ToUtf16(c.utf8), c.units);
        // the same text as valid UTF-8 in one step
        EXPECT_EQ(mirt::values::validUtf8(c.utf8), utf16ToUtf8(c.units));
    }
}

// The values stand on both sides of each change of length: 0x7F and 0x80, 0x7FF and 0x800, 0xFFFF
// and 0x10000, then the last code point. Encoding and decoding are each held against the bytes
// written here, so a mistake shared by both would not cancel out as it could in a round trip.
TEST(Utf16, EncodesEveryLengthOfUtf8) {
    const std::pair<char32_t, std::string> cases[] = {
        {U'a', "a"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {U'Ж', "Ж"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {U'€', "€"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& [codePoint, utf8] : cases) {
        SCOPED_TRACE(utf8);
        // Four bytes hold the longest form. The string is made from the buffer and what encodeUtf8
        // returns, so no terminating zero is needed.
        char bytes[4];
        EXPECT_EQ(std::string(bytes, mirt::values::encodeUtf8(codePoint, bytes)), utf8);
        const auto decoded = mirt::values::decodeUtf8(utf8);
        EXPECT_EQ(decoded.codePoint, codePoint);
        EXPECT_EQ(decoded.length, utf8.size());
    }
}

// A cut keeps whole characters: one of 2, 3 or 4 bytes that it would split is left out, as is a
// surrogate pair, and one cut short at the text's end (what there is so far) too; bytes that are no
// UTF-8 are cut where they fall, whatever they look like on either side of the cut.
TEST(Utf16, CutBeforeACharacter) {
    using mirt::values::cutBeforeCharacter;
    const struct {
        const char* name;
        std::string text;
        // The bound and the result are counted in bytes, not letters: "a€b" is 61 E2 82 AC 62, so
        // a bound of 3 falls after 82 and the cut goes back to 1. With "a\xE2\x82zz" the same
        // bound stays at 3, since the z after it shows that no character is being split.
        std::size_t atMost;
        std::size_t kept;
    } bytes[] = {
        {"ASCII", "abcdef", 4, 4},
        {"a text within the bound", "abЖ", 10, 4},
        {"between two letters of two bytes", "ЖЖЖ", 4, 4},
        {"within a letter of two bytes", "ЖЖЖ", 3, 2},
        {"after one byte of three", "a€b", 2, 1},
        {"after two bytes of three", "a€b", 3, 1},
        {"after three bytes of four", "a😀b", 4, 1},
        {"after four bytes of four", "a😀b", 5, 5},
        {"a letter cut short at the text's end", "ab\xD0", 3, 2},
        {"a character cut short at the text's end, the bound past it", "a\xF0\x9F\x98", 8, 1},
        {"stray continuation bytes after a letter", "a\x80\x80z", 2, 2},
        {"a run of continuation bytes", std::string(8, '\x80'), 6, 6},
        {"continuation bytes after a letter of two bytes", "Ж\x80\x80", 2, 2},
        {"a lead byte before a letter", "a\xD0zz", 2, 2},
        {"a sequence broken past the cut", "a\xE2\x82zz", 3, 3},
        {"nothing", "", 4, 0},
    };
    for (const auto& c : bytes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cutBeforeCharacter(c.text, c.atMost), c.kept);
    }
    const std::u16string pair = u"\xD83D\xDE00";
    // The same rule counted in UTF-16 units: in "a" and a pair a bound of 2 falls between the
    // halves, leaving 1. A high surrogate that ends the text is dropped as an unfinished pair,
    // while one followed by a letter stays.
    const struct {
        const char* name;
        std::u16string units;
        std::size_t atMost;
        std::size_t kept;
    } units[] = {
        {"between two pairs", pair + pair, 2, 2},
        {"within a pair", u"a" + pair, 2, 1},
        {"a high surrogate at the text's end", u"ab\xD83D", 3, 2},
        {"a lone high surrogate before a letter", u"a\xD83Dz", 2, 2},
        {"a lone low surrogate", u"a\xDE00z", 2, 2},
    };
    for (const auto& c : units) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cutBeforeCharacter(c.units, c.atMost), c.kept);
    }
}

// Gives the lines std::getline sees through the buffer. The lambda hands out one piece a call and
// then empty strings, which have to count as the end of input or the loop would not stop. It holds
// pieces and next by reference, so both are declared before the buffer.
std::vector<std::string> linesOf(std::vector<std::u16string> pieces) {
    std::size_t next = 0;
    Utf16InputBuffer buffer([&] { return next < pieces.size() ? pieces[next++] : std::u16string(); });
    std::istream in(&buffer);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// std::getline takes off only the line feed, so the expected lines without a CR show that the
// buffer drops it. The row with Ctrl+Z has one more piece waiting, which must not be read as a
// line.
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
    // The text comes as a view, so it is copied into writes at once.
    Utf16OutputBuffer buffer([&](std::u16string_view text) { writes.emplace_back(text); });
    std::ostream out(&buffer);
    const std::string zhe = "Ж", emoji = "😀";
    out << "ab" << zhe.substr(0, 1) << std::flush;             // Ж cut after its first byte
    out << zhe.substr(1) << emoji.substr(0, 3) << std::flush;  // and 😀 after three of four
    out << emoji.substr(3) << "\n" << std::flush;
    out << std::flush;  // nothing pending: no write
    // Four flushes, three writes: the first holds back D0, the second joins it to 96 and holds
    // back F0 9F 98, the third completes the emoji with its last byte.
    EXPECT_EQ(writes, (std::vector<std::u16string>{u"ab", u"Ж", u"😀\n"}));
}

}  // namespace
