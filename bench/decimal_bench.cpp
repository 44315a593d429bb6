/*
 * Times decimal arithmetic the way amounts in a report use it: parse texts, add or divide, then
 * compare. The texts are prepared before the timed loop, so parsing them is measured but
 * generating them is not. The small-amount benchmarks walk a ring of 1024 generated texts, while
 * the big-number and division ones repeat fixed operands.
 */
#include "values/Decimal.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using mirt::values::Decimal;

std::vector<std::string> amounts(std::size_t n) {
    std::vector<std::string> out;
    out.reserve(n);
    // A fixed seed for the xorshift steps below gives the same amounts in each run; it must not be
    // zero, or every later value would be zero too.
    std::uint64_t x = 88172645463325252ull;
    for (std::size_t i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // Ranges from 0.00 to 999999.99. For 1234505 the parts are 12345 and 5, and the padding
        // zero makes it "12345.05" rather than "12345.5".
        auto kopecks = x % 100'000'000;
        out.push_back(std::to_string(kopecks / 100) + "." + (kopecks % 100 < 10 ? "0" : "") +
                      std::to_string(kopecks % 100));
    }
    return out;
}

// Typical rule step: read two report amounts and compare them.
void BM_ParseAndCompare(benchmark::State& state) {
    auto texts = amounts(1024);
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index and works only because 1024 is a power of two; it has to change
        // with the size passed to amounts().
        Decimal a = Decimal::parse(texts[i & 1023]);
        Decimal b = Decimal::parse(texts[(i + 1) & 1023]);
        benchmark::DoNotOptimize(a.compareTo(b));
        ++i;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_ParseAndCompare);

// Sum of a column of amounts compared with its stated total.
void BM_ParseAddCompare(benchmark::State& state) {
    auto texts = amounts(1024);
    Decimal total = Decimal::parse("123456.78");
    std::size_t i = 0;
    for (auto _ : state) {
        Decimal sum = Decimal::parse(texts[i & 1023]).add(Decimal::parse(texts[(i + 7) & 1023]));
        benchmark::DoNotOptimize(sum.compareTo(total));
        ++i;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_ParseAddCompare);

// The same on forty-digit amounts, off the 64-bit road.
void BM_ParseAddCompareBig(benchmark::State& state) {
    std::string a = "1234567890123456789012345678901234567890.12";
    std::string b = "9876543210987654321098765432109876543210.98";
    for (auto _ : state) {
        Decimal sum = Decimal::parse(a).add(Decimal::parse(b));
        benchmark::DoNotOptimize(sum.compareTo(Decimal::parse(a)));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_ParseAddCompareBig);

void BM_DivideHalfUp(benchmark::State& state) {
    Decimal a = Decimal::parse("100000.00");
    Decimal b = Decimal::parse("3.00");
    // The quotient 33333.333... never ends, so each division has to round; at two places it gives
    // 33333.33.
    for (auto _ : state) benchmark::DoNotOptimize(a.divide(b, 2, mirt::values::RoundingMode::HALF_UP));
}
BENCHMARK(BM_DivideHalfUp);

}  // namespace
