// The benchmarks' entry: the process's hash key drawn first, as the checker's start draws it, then
// the benchmarks asked for.

#include "platform/SystemRandom.h"
#include "values/KeyedHash.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    mirt::values::settleProcessHashKey(mirt::platform::systemRandomBytes);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
