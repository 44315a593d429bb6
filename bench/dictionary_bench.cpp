// Start-up cost of the dictionary cache: the fill from every embedded dictionary, and the
// reading of one dictionary of the size of the full activity classifier (about 6 MB).
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/support/DictionaryCacheStack.h"

namespace {

using namespace mirt::dictionaries;

void BM_StartUpFill(benchmark::State& state) {
    mirt::testing::DictionaryCacheStack stack;
    for (auto _ : state) {
        stack.cache.initCache();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StartUpFill)->Unit(benchmark::kMillisecond);

// 5850 rows with the keys of the full classifier and long nested arrays the reader skips.
std::string okvedSizedDocument() {
    std::string doc = "[\n";
    const std::string note(109, 'x');
    for (int i = 0; i < 5850; ++i) {
        if (i) doc += ",\n";
        doc += "{\"Code\": \"" + std::to_string(10 + i % 90) + "." + std::to_string(i % 100) + "." + std::to_string(i) +
               "\", \"Guid\": \"2c5e3a1e-0000-4000-8000-" + std::to_string(100000000000 + i) + "\", \"Name\": \"" +
               note + "\", \"Class\": \"1\", \"Status\": \"ACTIVE\", \"Version1\": \"2.0\"," +
               " \"StartDate\": \"2014-01-01\", \"Clarification\": \"" + note + note + "\"," +
               " \"INCLUDES\": [{\"text\": \"" + note + "\"}, {\"text\": \"" + note + "\"}, {\"text\": \"" + note +
               "\"}]," + " \"_system\": {\"id\": \"" + std::to_string(i) +
               "\", \"code\": \"x\", \"startDate\": \"2023-07-11T00:00:00\"," +
               " \"endDate\": null, \"created\": \"2023-07-11T00:00:00\", \"changed\": null}}";
    }
    return doc + "\n]\n";
}

void BM_ReadOkvedSized(benchmark::State& state) {
    const std::string doc = okvedSizedDocument();
    mirt::dictionaries::DictionaryJsonReader reader;
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.read(doc, mirt::dictionaries::DictionaryOKVED::dictionaryClass()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
    state.counters["bytes"] = static_cast<double>(doc.size());
}
BENCHMARK(BM_ReadOkvedSized)->Unit(benchmark::kMillisecond);

}  // namespace
