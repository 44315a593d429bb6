/*
 * Checks that PersonTally counts distinct values and takes all missing ones as a single extra:
 * null, "1", null, "1" give 2.
 */
#include "reading/PersonTally.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using mirt::reading::PersonTally;

TEST(PersonTally, MissingSnilsCountsOnceBesideTheDistinctOnes) {
    PersonTally tally({});
    tally.addSnils(std::nullopt);
    tally.addSnils(std::string("1"));
    tally.addSnils(std::nullopt);
    tally.addSnils(std::string("1"));
    EXPECT_EQ(tally.uniquePersonCount(), 2);
}

}  // namespace
