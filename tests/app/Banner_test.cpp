/*
 * Renders the embedded banner template with a title and a version and checks its shape: block
 * letters, a row of blanks, then the two values.
 */
#include "app/Banner.h"

#include "resources/EmbeddedResources.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(Banner, BlockLettersAndTheTwoSettingLines) {
    const std::string text =
        mirt::app::renderBanner(mirt::resources::get("banner.txt"), {.title = "МИРТ", .version = "0.2.0-SNAPSHOT"});
    ASSERT_TRUE(text.ends_with("\n"));
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 8u);
    // The size counts bytes, which equals columns here because the allowed characters are all
    // ASCII.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].size(), 46u);
        EXPECT_EQ(lines[i].find_first_not_of("_|/\\) "), std::string::npos);
    }
    EXPECT_EQ(lines[5], std::string(46, ' '));
    EXPECT_EQ(lines[6], "МИРТ");
    EXPECT_EQ(lines[7], "Текущая версия 0.2.0-SNAPSHOT");
}

}  // namespace
