#include "xml/IdTable.h"
#include "xml/XercesTestRuntime.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Every text filed is found again, however many came after it and whatever its length (one unit
// before it holds the length up to 32,767 units, two beyond; a text longer than a chunk takes a
// chunk of its own), and no other: not a longer or a shorter one; none once the table is cleared.
TEST(IdTable, FindsEveryTextFiledAndNoOther) {
    xml_test::ensureXerces();  // the parser's keyed hash
    std::vector<std::u16string> many;
    for (int i = 0; i < 200000; ++i) {
        std::u16string text = u"i";
        for (const char digit : std::to_string(i)) text.push_back(static_cast<char16_t>(digit));
        many.push_back(std::move(text));
    }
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
        mirt::xml::IdTable table;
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

}  // namespace
