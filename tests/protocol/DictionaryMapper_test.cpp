// A catalogue condition cleaned for the protocol: "<" and ">" as "‹" and "›", a no-break space as a
// space, the characters up to U+0020 trimmed from both ends; every other byte as it was.
#include "protocol/DictionaryMapper.h"

#include "values/Trim.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using mirt::protocol::DictionaryMapper;

// The rule a character at a time.
std::string cleanedOneByOne(std::string_view text) {
    // Replacing and trimming are two separate passes: the loop copies or substitutes, and nothing
    // is trimmed until the whole text has been built.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<')
            out += "\u2039";
        else if (c == '>')
            out += "\u203A";
        else if (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {
            // C2 A0 is one character in two bytes, so the pair gives one blank. A C2 followed by
            // another byte, or by nothing, takes the last branch and is copied as it is.
            out += ' ';
            ++i;
        } else
            out += c;
    }
    // Trimming has to come last: a no-break space at an end is a plain blank by now and goes too.
    // The bytes of "a", C2 A0, "b", C2 A0 first become "a b " and then "a b".
    return std::string(mirt::values::trimControl(out));
}

TEST(DictionaryMapper, CleansAConditionForTheProtocol) {
    const struct {
        const char* name;
        std::string text, expected;
    } cases[] = {
        {"plain", "Код \"ОКФС\" заполнен", "Код \"ОКФС\" заполнен"},
        {"angle brackets", "<a> и <b>", "\u2039a\u203A и \u2039b\u203A"},
        {"no-break space",
         "a\xC2\xA0"
         "b\xC2\xA0",
         "a b"},
        {"other two-byte character after C2",
         "\xC2\xAB"
         "цитата\xC2\xBB",
         "\xC2\xAB"
         "цитата\xC2\xBB"},
        {"C2 at the end", "a\xC2", "a\xC2"},
        {"controls and blanks trimmed", " \t\n<x>\r ", "\u2039x\u203A"},
        {"empty", "", ""},
        {"only brackets", "<>", "\u2039\u203A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DictionaryMapper::clearCheckCondition(std::string_view(c.text)), c.expected);
        // The slow rule is held to the same handwritten results, which lets the random test below
        // use it as the reference.
        EXPECT_EQ(cleanedOneByOne(c.text), c.expected);
    }
    // An absent condition stays absent and does not become an empty text.
    EXPECT_EQ(DictionaryMapper::clearCheckCondition(std::optional<std::string>()), std::nullopt);
}

TEST(DictionaryMapper, CleansAsTheRuleACharacterAtATime) {
    // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
    std::mt19937 random(11);
    // C2 and A0 also occur as separate pieces, so stray halves turn up, as do pairs formed by two
    // neighbouring picks.
    const std::string alphabet[] = {"<", ">", "\xC2", "\xA0", "\xC2\xA0", " ", "\t", "a", "ж", "\x01"};
    for (int n = 0; n < 2000; ++n) {
        std::string text;
        const int length = static_cast<int>(random() % 12);
        for (int i = 0; i < length; ++i) text += alphabet[random() % std::size(alphabet)];
        ASSERT_EQ(DictionaryMapper::clearCheckCondition(std::string_view(text)), cleanedOneByOne(text)) << text;
    }
}

}  // namespace
