// libFuzzer target over the reading road of a report.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ReadingShim.h"
#include "platform/SystemRandom.h"
#include "values/KeyedHash.h"

namespace {

// Counters that libFuzzer reads as coverage: one per feature the shim reports.
constexpr std::size_t kCounters = 1 << 16;
__attribute__((section("__libfuzzer_extra_counters"))) std::uint8_t gCounters[kCounters];

void feature(std::uint64_t f) {
    gCounters[(f * 0x9E3779B97F4A7C15ull >> 48) % kCounters] = 1;  // seen, not how often
}

}  // namespace

// the process's hash key, drawn before the first input as the checker's start draws it
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mirt::values::settleProcessHashKey(mirt::platform::systemRandomBytes);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readReport(std::string_view(reinterpret_cast<const char*>(data), size), feature);
    return 0;
}
