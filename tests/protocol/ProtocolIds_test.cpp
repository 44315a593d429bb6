#include "protocol/ProtocolClock.h"

#include <gtest/gtest.h>

#include <regex>
#include <thread>
#include <unordered_set>
#include <vector>

namespace {

// Ids drawn on several threads at once are version-4 UUIDs and never repeat (a generator seeded
// with one 32-bit value repeats across runs; one draw from the system source each time does not).
TEST(ProtocolIds, AreDistinctVersionFourUuidsAcrossThreads) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 25'000;
    std::vector<std::vector<std::string>> drawn(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&drawn, t] {
            for (int i = 0; i < kPerThread; ++i) drawn[t].push_back(mirt::protocol::randomUuid());
        });
    for (auto& t : threads) t.join();

    const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::unordered_set<std::string> seen;
    for (const auto& ids : drawn)
        for (const auto& id : ids) {
            ASSERT_TRUE(std::regex_match(id, shape)) << id;
            ASSERT_TRUE(seen.insert(id).second) << "repeated " << id;
        }
}

}  // namespace
