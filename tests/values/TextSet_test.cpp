#include "values/TextSet.h"

#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using mirt::values::TextSet;

// Text "i0", "i1", ...
std::u16string numbered(std::size_t i) {
    std::u16string text = u"i";
    for (const char digit : std::to_string(i)) text.push_back(static_cast<char16_t>(digit));
    return text;
}

// Every text filed is found again, however many came after it and whatever its length (one unit
// before it holds the length up to 32,767 units, two beyond; a text longer than a chunk takes a
// chunk of its own), and no other: not a longer or a shorter one; none once the table is cleared.
TEST(TextSet, FindsEveryTextFiledAndNoOther) {
    std::vector<std::u16string> many;
    for (std::size_t i = 0; i < 200000; ++i) many.push_back(numbered(i));
    const struct {
        const char* name;
        std::vector<std::u16string> texts;
    } cases[] = {
        {"one", {u"a"}},
        {"the empty text", {u"", u"a"}},
        {"200,000, over chunks and the table's growth", many},
        {"about the longest length one unit holds",
         {std::u16string(0x7FFF, u'x'), std::u16string(0x8000, u'x'), std::u16string(0x10001, u'x'), u"x"}},
        {"longer than a chunk, between short ones", {u"a", std::u16string((1 << 20) + 3, u'y'), u"b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextSet table;
        const std::set<std::u16string> filed(c.texts.begin(), c.texts.end());
        for (const std::u16string& text : c.texts) EXPECT_TRUE(table.insert(text));
        EXPECT_EQ(table.size(), c.texts.size());
        for (const std::u16string& text : c.texts) {
            EXPECT_TRUE(table.contains(text));
            EXPECT_FALSE(table.insert(text));
            std::u16string other = text;
            other.push_back(u'!');
            EXPECT_FALSE(table.contains(other));
            other.erase(0, 2);  // one unit shorter than the text, unless it was empty
            if (!filed.contains(other)) {
                EXPECT_FALSE(table.contains(other));
            }
        }
        EXPECT_EQ(table.size(), c.texts.size());
        table.clear();
        EXPECT_EQ(table.size(), 0u);
        EXPECT_FALSE(table.contains(c.texts.front()));
        EXPECT_TRUE(table.insert(c.texts.back()));
    }
}

// Texts whose hashes share their top bits, the tag a slot keeps, are told apart by their text:
// whichever slot their hash starts from, each is filed once and found, an absent one is not.
TEST(TextSet, TellsApartTextsOfOneTag) {
    const struct {
        const char* name;
        TextSet::Hasher hasher;
    } cases[] = {
        {"one hash", [](std::u16string_view) -> std::uint64_t { return 0xABCDEF0000000000ull; }},
        {"one tag, slots apart",
         [](std::u16string_view text) -> std::uint64_t { return 0xABCDEF0000000000ull | (text.size() * 7); }},
    };
    const std::u16string texts[] = {u"a", u"b", u"ab", u"ba", u"", std::u16string(0x9000, u'a'),
                                    std::u16string(0x9000, u'b')};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextSet set(c.hasher);
        for (const std::u16string& text : texts) {
            EXPECT_FALSE(set.contains(text)) << text.size() << " units";
            EXPECT_TRUE(set.insert(text)) << text.size() << " units";
        }
        for (const std::u16string& text : texts) EXPECT_FALSE(set.insert(text)) << text.size() << " units";
        EXPECT_EQ(set.size(), std::size(texts));
        for (const char16_t* absent : {u"c", u"abc", u"aa"}) EXPECT_FALSE(set.contains(absent));
    }
}

// The table grows before it is full: filled with exactly as many texts as it has slots at some
// size (64, 128, ...), it still finds that a text is absent, and files it. A table that grew only
// once full would look for ever; the look runs apart, and fails once it is taken for a hang.
TEST(TextSet, FilledToAPowerOfTwoFindsAnAbsentText) {
    const auto fillAndLook = [] {
        int failures = 0;
        for (std::size_t filled = 64; filled <= 1024; filled *= 2) {
            TextSet set;
            for (std::size_t i = 0; i < filled; ++i) set.insert(numbered(i));
            failures += set.contains(u"absent") ? 1 : 0;
            failures += set.insert(u"absent") && set.contains(u"absent") ? 0 : 1;
        }
        return failures;
    };
#ifdef _WIN32
    EXPECT_EQ(fillAndLook(), 0);
#else
    EXPECT_EQ(mirt::testing::exitCodeWithin(fillAndLook), 0) << "nothing: the look had not ended, a hang";
#endif
}

// A text keeps the marks it is given, added up; the set gives back those of exactly some marks in
// the order of their units (a text before those it begins, units as numbers) and is empty after.
TEST(TextSet, GivesTextsOfTheirMarksInOrder) {
    TextSet set;
    EXPECT_EQ(set.mark(u"b", 2), std::nullopt);
    EXPECT_EQ(set.mark(u"b", 1), std::optional<unsigned>(2));
    EXPECT_EQ(set.mark(u"b", 0), std::optional<unsigned>(3));
    EXPECT_TRUE(set.insert(u"unmarked"));
    EXPECT_EQ(set.mark(u"unmarked", 0), std::optional<unsigned>(0));
    const std::u16string marked[] = {u"\uFFFF", u"ab", u"", u"z", u"a", u"\u0416", u"b2", u"aa"};
    for (const std::u16string& text : marked) set.mark(text, 2);
    set.mark(u"a", 1);  // both marks now: not given
    std::vector<std::u16string> given;
    set.takeInOrder(2, [&](std::u16string_view text) { given.emplace_back(text); });
    EXPECT_EQ(given, (std::vector<std::u16string>{u"", u"aa", u"ab", u"b2", u"z", u"\u0416", u"\uFFFF"}));
    EXPECT_EQ(set.size(), 0u);
    EXPECT_FALSE(set.contains(u"b"));
    EXPECT_TRUE(set.insert(u"b"));
}

}  // namespace
