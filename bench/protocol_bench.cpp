// Protocol generation for a report with many errors: check-list completion, record
// mapping and writing of the bytes.
#include "protocol/ProtocolGeneration.h"

#include <benchmark/benchmark.h>

namespace {

// A catalogue held in memory that returns the same rows whatever document group is asked for, so
// the timing includes no loading of checks.
class Catalogue : public mirt::protocol::CheckCatalogue {
public:
    Catalogue() {
        auto rows = std::make_shared<std::vector<mirt::protocol::CheckCatalogueRow>>();
        // Twenty checks go to a block, which gives blocks 0 to 15. Check 7 falls in "Блок 0", the
        // code and block that groups() reports its errors under. The angle brackets in the
        // condition are markup characters in XML.
        for (int i = 0; i < 320; ++i)
            rows->push_back({"ВС.ЕФС-ОСС.1." + std::to_string(i), "Условие проверки <" + std::to_string(i) + ">",
                             "Блок " + std::to_string(i / 20), "ЕФС-1"});
        rows_ = std::move(rows);
    }
    mirt::protocol::CheckCatalogueRows rowsForDocumentGroup(std::string_view) const override { return rows_; }
    void requireRaschOpsChecks() const override {}

private:
    mirt::protocol::CheckCatalogueRows rows_;
};

// Puts all errors under one failed check in one group. With 0 errors the error list is present but
// empty, not absent.
std::vector<mirt::engine::results::ValidationGroupDto> groups(int errors) {
    mirt::engine::results::ValidationResultDto r;
    r.validationCode = "ВС.ЕФС-ОСС.1.7";
    r.description = "Условие";
    r.resultCode = 30;
    r.validationErrors.emplace();
    for (int i = 0; i < errors; ++i) {
        mirt::engine::results::ValidationErrorDto e;
        e.lineNumber = 1000 + i;
        e.path = "/ЭДКДЛ/ЕФС-1/ЗЛ[" + std::to_string(i) + "]/СНИЛС";
        e.expectedValue = "СНИЛС & контрольное число";
        e.objectName = "СНИЛС";
        e.objectValue = "123-456-789 00";
        r.validationErrors->push_back(std::move(e));
    }
    mirt::engine::results::ValidationGroupDto g;
    g.name = "Блок 0";
    g.validationResults = std::vector{r};
    return {g};
}

void BM_GenerateProtocol(benchmark::State& state) {
    Catalogue catalogue;
    mirt::protocol::ProtocolGeneration generation(catalogue, {});
    // Built before the loop, so making up to 100,000 errors is not timed.
    const auto given = groups(static_cast<int>(state.range(0)));
    mirt::report::records::Efs1Dto header;
    header.employerRegNumber = "087001123456";
    header.formatVersion = "2026-01-01";
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto out = generation.uppProcessService().generateUpp(header, 10000, given, "report.xml");
        // The output size is known only after generation, so it is summed over the iterations;
        // SetBytesProcessed expects that total.
        bytes += out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

// The run with 0 errors shows the cost that does not depend on errors, against which the other two
// can be read.
BENCHMARK(BM_GenerateProtocol)->Arg(0)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
