/*
 * Guards against views asking for element names that the path table does not know. One side is the
 * set of attribute names in the embedded settings. The other is gathered from the view sources, by
 * collecting their quoted words, and from a list of names that are glued together at run time.
 * Every collected word that is not a known fragment, and every composed name, has to be in the
 * table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/MirtSettings.h"
#include "app/TestEnvironment.h"
#include "support/BuildPaths.h"

namespace {

std::set<std::string> pathTableNames() {
    auto settings = mirt::app::loadEmbeddedSettings(mirt::config::testing::environmentOf({}));
    std::set<std::string> names;
    // Several paths may lead to one attribute; the set keeps each name once, as only its presence
    // matters.
    for (const auto& [path, attribute] : settings.xml.getXmlAggregateMapping()) names.insert(attribute);
    return names;
}

// Words the contribution views glue into attribute names (never asked alone), and message text.
const std::set<std::string> kFragments = {"FromBegin",
                                          "AtBegin",
                                          "FirstMonth",
                                          "SecondMonth",
                                          "ThirdMonth",
                                          "Begin",
                                          "Total",
                                          "SumInvalid",
                                          "Inv",
                                          "payments",
                                          "payment",
                                          "BaseVed",
                                          "OblBase",
                                          "baseFromBegin",
                                          "baseAtBegin",
                                          "baseFirstMonth",
                                          "baseSecondMonth",
                                          "baseThirdMonth",
                                          "calculatedTotalFromBegin",
                                          "calculatedTotalThreeMonths",
                                          "calculatedFirstMonth",
                                          "calculatedSecondMonth",
                                          "calculatedThirdMonth",
                                          "calculatedAtBegin",
                                          "null"};

// The names the contribution views compose, as their accessor tables give them.
std::set<std::string> composedNames() {
    std::set<std::string> out;
    const char* months[] = {"FromBegin", "AtBegin", "FirstMonth", "SecondMonth", "ThirdMonth"};
    // The block suffix comes last, after month and kind: "base" + "FirstMonth" + "Total" +
    // "BaseVed" gives baseFirstMonthTotalBaseVed. The empty suffix yields the plain names.
    for (std::string s : {"", "BaseVed", "OblBase"}) {
        out.insert("base" + s);
        out.insert("calculated" + s);
        for (std::string m : months) {
            out.insert("base" + m + s);
            out.insert("base" + m + "Total" + s);
            out.insert("base" + m + "SumInvalid" + s);
        }
        // The calculated names have their own endings, TotalFromBegin and TotalThreeMonths, so the
        // month list above cannot be reused.
        for (std::string c :
             {"TotalFromBegin", "AtBegin", "TotalThreeMonths", "FirstMonth", "SecondMonth", "ThirdMonth"})
            out.insert("calculated" + c + s);
    }
    for (std::string a : {"paymentAmount", "baseCalculus", "finalInsurancePremiums", "paymentAmountInvalid"}) {
        out.insert(a);
        for (std::string m : months) out.insert(a + m);
    }
    // This family says "Begin" where the others say "FromBegin".
    for (std::string m : {"Begin", "AtBegin", "FirstMonth", "SecondMonth", "ThirdMonth"})
        out.insert("amountsNontaxable" + m);
    for (std::string m : {"FromBegin", "FirstMonth", "SecondMonth", "ThirdMonth"}) out.insert("payments" + m);
    // Written out whole because the stem changes: the first two start with "payments", the last
    // two with "payment".
    for (std::string n :
         {"paymentsFromBeginInv", "paymentsFirstMonthInv", "paymentSecondMonthInv", "paymentThirdMonthInv"})
        out.insert(n);
    return out;
}

TEST(ViewAttributeNames, EveryNameAViewAsksIsInThePathTable) {
    const auto table = pathTableNames();
    // An empty table means the settings gave no mapping, so the test stops here instead of failing
    // once for each name.
    ASSERT_FALSE(table.empty());
    const std::filesystem::path dir = mirt::testing::sourceDir() / "src/model";
    // Matches a quoted word of Latin letters and digits only. Include paths and message texts with
    // spaces, dots or slashes fall out, while "headFio" is taken without its quotes through the
    // group.
    const std::regex literal("\"([A-Za-z][A-Za-z0-9]*)\"");
    std::set<std::string> asked;
    const std::set<std::string> views = {"Efs1MetadataMapper", "HeaderMetaImpl", "MetaView", "OssMetaImpl",
                                         "PersonMetaImpl"};
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
        // The stem has no extension, so header and source of a view are both read. A view in a new
        // file needs its stem in the list above, or its names go unchecked.
        if (!views.count(file.path().stem().string())) continue;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        // Needs a name of its own: the regex iterators point into this string and must not outlive
        // it.
        const std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), literal), end; it != end; ++it) asked.insert((*it)[1]);
    }
    // Keeps the test from passing on nothing: if the files were renamed or moved, few or no words
    // would be collected and the loop below would have little to check.
    ASSERT_GT(asked.size(), 80u);
    // Fragments are skipped because they are not complete names; what they form is checked in the
    // last loop. A newly glued name therefore needs its parts among the fragments and its full
    // form in composedNames.
    for (const auto& name : asked)
        if (!kFragments.count(name)) {
            EXPECT_TRUE(table.count(name)) << name;
        }
    for (const auto& name : composedNames()) EXPECT_TRUE(table.count(name)) << name;
}

}  // namespace
