/*
 * Checks that the table of embedded resources is in order, that each listed name can be found, and
 * that an unknown name is absent from one lookup and an exception from the other.
 */
#include "resources/EmbeddedResources.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(EmbeddedResources, TableIsSortedAndFindsEveryName) {
    const auto all = mirt::resources::names();
    // An empty table would pass both checks below.
    ASSERT_FALSE(all.empty());
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    for (auto name : all) EXPECT_TRUE(mirt::resources::find(name).has_value()) << name;
}

TEST(EmbeddedResources, UnknownNameIsAbsentAndGetThrows) {
    EXPECT_FALSE(mirt::resources::find("no/such/resource").has_value());
    EXPECT_THROW(mirt::resources::get("no/such/resource"), std::runtime_error);
}

TEST(EmbeddedResources, BannerIsEmbeddedUnderItsName) {
    auto banner = mirt::resources::find("banner.txt");
    ASSERT_TRUE(banner.has_value());
    EXPECT_NE(banner->find("Текущая версия"), std::string_view::npos);
}

}  // namespace
