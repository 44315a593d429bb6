// Throughput of the schema check (and of the recognition pass) on a large 2026-01-01 report made
// from the valid fixture by repeating its persons.
#include "reading/Efs1ProcessServiceImpl.h"
#include "app/MirtEfs1XmlConfiguration.h"
#include "xml/XercesRuntime.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

using mirt::formats::DocumentFormat;

// An upper bound rather than an exact count: enlarge repeats the fixture's whole run of persons,
// so a run of 3 gives 10000 / 3 = 3333 copies and 9999 persons.
constexpr int kPersons = 10000;

std::optional<std::string> readFixture();
std::optional<std::string> enlarge(const std::string& fixture);

struct Setup {
    Setup();
    // Declared ahead of services, so it is constructed before them and destroyed after them.
    mirt::xml::XercesRuntime runtime;
    std::unique_ptr<mirt::app::Efs1ValidationServices> services;
    std::string report;
    // Empty when the report is ready; otherwise both benchmarks skip with this text.
    std::string skipReason;
};

std::optional<std::string> readFixture() {
    const auto path = std::filesystem::path(MIRT_SOURCE_DIR) / "tests" / "fixtures" / "efs1-2026" / "valid-report.xml";
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The fixture with its run of persons (the "ЗЛ" right under "СЗВ") repeated to kPersons persons.
std::optional<std::string> enlarge(const std::string& fixture) {
    const std::size_t szv = fixture.find("<СЗВ>");
    if (szv == std::string::npos) return std::nullopt;
    const std::size_t first = fixture.find("<ЗЛ>", szv);
    std::size_t end = first;
    int persons = 0;
    // Only persons that follow one another directly are counted. The first other text after a
    // person, such as a closing tag, ends the run; with no person at all the loop is not entered
    // and persons stays 0.
    while (end != std::string::npos && std::string_view(fixture).substr(end).starts_with("<ЗЛ>")) {
        const std::size_t close = fixture.find("</ЗЛ>", end);
        if (close == std::string::npos) return std::nullopt;
        end = close + std::string_view("</ЗЛ>").size();
        ++persons;
        // Moving past the white space puts it into the repeated block, so each copy ends where the
        // next "<ЗЛ>" can start.
        end = fixture.find_first_not_of(" \t\r\n", end);
    }
    if (persons == 0 || end == std::string::npos) return std::nullopt;
    const std::string block = fixture.substr(first, end - first);
    std::string out = fixture.substr(0, first);
    // Slightly more than the result needs, since the original block is counted in the fixture's
    // size too; the appends below then never reallocate.
    out.reserve(fixture.size() + block.size() * (kPersons / persons));
    for (int i = 0; i < kPersons / persons; ++i) out += block;
    out += fixture.substr(end);
    return out;
}

Setup::Setup() : services(std::make_unique<mirt::app::Efs1ValidationServices>()) {
    services->restoreAll();  // not within the first measured check
    const auto fixture = readFixture();
    if (!services->find(DocumentFormat::FORMAT_2026_01_01)) {
        skipReason = "the 2026-01-01 schema set is not embedded";
    } else if (!fixture) {
        skipReason = "no 2026-01-01 fixture";
    } else if (auto enlarged = enlarge(*fixture)) {
        report = std::move(*enlarged);
    } else {
        skipReason = "no persons found in the fixture";
    }
}

// Built at the first call and shared by both benchmarks, so restoring the schemas and enlarging
// the fixture happen once and outside the measured loops.
Setup& setup() {
    static Setup s;
    return s;
}

void BM_SchemaCheck2026(benchmark::State& state) {
    Setup& s = setup();
    if (!s.skipReason.empty()) {
        state.SkipWithError(s.skipReason.c_str());
        return;
    }
    // Not null here: the constructor sets skipReason when this format has no service, and that
    // case has returned above.
    const auto* service = s.services->find(DocumentFormat::FORMAT_2026_01_01);
    service->validate(s.report);  // the report must be valid, or the figure means nothing
    for (auto _ : state) service->validate(s.report);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(s.report.size()));
    state.counters["MB"] = static_cast<double>(s.report.size()) / 1e6;
}
BENCHMARK(BM_SchemaCheck2026)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Recognition2026(benchmark::State& state) {
    Setup& s = setup();
    if (!s.skipReason.empty()) {
        state.SkipWithError(s.skipReason.c_str());
        return;
    }
    // DoNotOptimize keeps the otherwise unused result alive, so the compiler cannot drop the call
    // being measured.
    for (auto _ : state) benchmark::DoNotOptimize(mirt::reading::Efs1ProcessServiceImpl::getDocumentFormat(s.report));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(s.report.size()));
}
BENCHMARK(BM_Recognition2026)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
