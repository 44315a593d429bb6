// Stage 1 of a check (root, persons, payment records, bases, contributions section, element
// metadata into the in-memory store) over a 2026-01-01 report made by repeating the persons of
// the valid fixture. Counters: persons, input megabytes, throughput, metadata records and the
// size of one, peak resident memory.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "reading/AbstractProcessEfs1.h"
#include "app/MirtSettings.h"
#include "report/ReportIds.h"
#include "report/ElementPathTable.h"
#include "xml/XercesRuntime.h"
#include "xml/XmlValidationService.h"

namespace {

std::string validReport() {
    const auto path = std::filesystem::path(MIRT_SOURCE_DIR) / "tests/fixtures/efs1-2026/valid-report.xml";
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("no fixture at " + path.string());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The fixture with its two persons repeated until the report holds `persons` persons.
std::string bigReport(std::size_t persons) {
    const std::string report = validReport();
    const std::size_t from = report.find("<ЗЛ>");
    const std::size_t dnp = report.find("<ДНП>");
    const std::size_t to = report.rfind("</ЗЛ>", dnp) + std::string("</ЗЛ>").size();
    const std::string block = report.substr(from, to - from) + "\n      ";
    std::string out = report.substr(0, from);
    out.reserve(report.size() + block.size() * (persons / 2));
    for (std::size_t i = 0; i < persons / 2; ++i) out += block;
    out += report.substr(to);
    return out;
}

double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A schema check that accepts every report: what remains is the reading itself.
struct AcceptingCheck final : mirt::xml::XmlValidationService {
    void validate(std::string_view) const override {}
};

// Reads the report (the element positions indexed as reading does it); with `oneParse`, as a check
// reads it: every reader and the metadata walk fed by one parse.
void readReport(benchmark::State& state, bool oneParse = false) {
    static mirt::xml::XercesRuntime runtime;
    static const mirt::app::MirtSettings settings =
        mirt::app::loadEmbeddedSettings([](std::string_view) { return std::optional<std::string>{}; });
    static const mirt::report::ElementPathTable table(settings.xml.getXmlAggregateMapping(),
                                                      settings.xml.getCollections());
    const auto persons = static_cast<std::size_t>(state.range(0));
    const std::string document = bigReport(persons);
    const mirt::reading::ReadingLimits limits{settings.app.zlLimit, settings.app.metadataLimit,
                                              settings.app.stajExperiencePeriodLimit};
    std::size_t metadata = 0;
    for (auto _ : state) {
        mirt::report::ReportIds ids;
        mirt::report::Report report;
        mirt::reading::AbstractProcessEfs1 run(table, limits, ids);
        if (oneParse)
            run.processEfs1File(AcceptingCheck{}, mirt::formats::DocumentFormat::FORMAT_2026_01_01, document, "bench",
                                "bench.xml", report);
        else
            run.read(mirt::formats::DocumentFormat::FORMAT_2026_01_01, document, "bench", "bench.xml", report);
        const auto& positions = report.metaDataList;
        metadata = positions ? positions->size() : 0;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.size()));
    state.counters["persons"] = static_cast<double>(persons);
    state.counters["input_mb"] = static_cast<double>(document.size()) / (1024.0 * 1024.0);
    state.counters["metadata_records"] = static_cast<double>(metadata);
    state.counters["metadata_record_bytes"] = static_cast<double>(sizeof(mirt::report::ElementPosition));
    state.counters["peak_rss_mb"] = peakRssMb();
}

void BM_ReadReport(benchmark::State& state) { readReport(state); }
void BM_ReadReportInOneParse(benchmark::State& state) { readReport(state, true); }

BENCHMARK(BM_ReadReport)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ReadReportInOneParse)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
