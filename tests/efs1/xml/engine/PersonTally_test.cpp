/*
 * Runs the same strings through SnilsSet and std::unordered_set and expects equal counts, both
 * halfway through adding and at the end. A second test feeds missing and present values to
 * PersonTally and expects the missing ones to count as a single person.
 */
#include "efs1/xml/engine/process/parsingByFormat/PersonTally.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using efs1::xml::engine::process::parsingByFormat::PersonTally;
using efs1::xml::engine::process::parsingByFormat::SnilsSet;

// The distinct count is that of a plain set of strings, for short and long values alike, counted
// again after more are added.
TEST(PersonTally, DistinctSnilsAsAPlainSetCountsThem) {
    struct Case {
        const char* name;
        std::vector<std::string> values;
    };
    std::vector<std::string> many;
    // The number repeats after 3001 steps and the ending depends on i % 7. So i = 1 and i = 3002
    // both give "100-200-1 00", a repeat, while i = 0 and i = 3001 share a number but end in
    // twelve x and " 00", which makes two values.
    for (int i = 0; i < 5000; ++i) many.push_back("100-200-" + std::to_string(i % 3001) + (i % 7 ? " 00" : std::string(12, 'x')));
    const Case cases[] = {
        {"thousands with repeats, short and long", many},
        {"none", {}},
        {"formatted numbers with repeats", {"123-456-789 01", "123-456-789 01", "123-456-789 02", "12345678901"}},
        {"empty and one byte", {"", "", "a", "ab"}},
        {"embedded zero bytes differ by length", {std::string("a\0", 2), std::string("a\0\0", 3), "a"}},
        {"at and past the short length",
         {std::string(15, '1'), std::string(15, '1'), std::string(16, '1'), std::string(16, '1'), std::string(40, 'x')}},
        {"prefix of a longer one", {std::string(15, '7'), std::string(15, '7') + "7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SnilsSet set;
        std::unordered_set<std::string> plain;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            set.add(c.values[i]);
            plain.insert(c.values[i]);
            // Asking for the size here and adding more afterwards shows that a count does not
            // freeze the set. The empty case skips the loop, so the check after it covers zero.
            if (i == c.values.size() / 2) {
                EXPECT_EQ(set.size(), plain.size());
            }
        }
        EXPECT_EQ(set.size(), plain.size());
    }
}

TEST(PersonTally, MissingSnilsCountsOnceBesideTheDistinctOnes) {
    PersonTally tally({});
    tally.addSnils(std::nullopt);
    tally.addSnils(std::string("1"));
    tally.addSnils(std::nullopt);
    tally.addSnils(std::string("1"));
    EXPECT_EQ(tally.uniquePersonCount(), 2);
}

}  // namespace
