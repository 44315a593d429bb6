#include "values/CaseFolding.h"
#include "values/Utf16.h"

#include <gtest/gtest.h>

namespace {

using mirt::values::foldCase;

// Two names a file system that folds letter case takes for one file fold alike, in every script with
// cases; names it tells apart stay apart.
TEST(CaseFolding, NamesOneFileWhereCaseIsFoldedFoldAlike) {
    const struct {
        std::u16string_view a, b;
        bool alike;
    } cases[] = {
        {u"УПП_a.xml", u"УПП_A.XML", true},
        {u"я.xml", u"Я.xml", true},
        {u"ё.xml", u"Ё.xml", true},
        {u"é.xml", u"É.xml", true},
        {u"ΣΑΣ.xml", u"σας.xml", true},  // final and other small sigma share a capital
        {u"ա.xml", u"Ա.xml", true},      // Armenian
        {u"ǆ.xml", u"ǅ.xml", true},      // a title-case letter
        {u"ß.xml", u"ẞ.xml", true},
        {u"k.xml", u"\u212A.xml", true},  // the Kelvin sign
        {u"ſ.xml", u"s.xml", true},       // the long s
        {u"ａ.xml", u"Ａ.xml", true},     // full-width
        {u"ⅻ.xml", u"Ⅻ.xml", true},       // Roman numerals have cases too
        {u"e.xml", u"é.xml", false},
        {u"ß.xml", u"ss.xml", false},
        {u"i.xml", u"İ.xml", false},
        {u"\U00010428.xml", u"\U00010400.xml", false},  // outside the first plane: no table folds it
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldCase(c.a) == foldCase(c.b), c.alike)
            << mirt::values::utf16ToUtf8(c.a) << " and " << mirt::values::utf16ToUtf8(c.b);
}

}  // namespace
