// Designated initialisers leave the other fields of the records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "model/ReportPositions.h"
#include "report/ElementPositionIndex.h"
#include "report/ElementPositions.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using mirt::report::XmlElementMetadataDto;
using mirt::values::InternedString;

constexpr int RECORDS_PER_PERSON = 100;  // the person, 9 sections, 10 items in each

// The element positions of a report of `records` elements: a root with one subtree of a hundred
// elements per person.
std::shared_ptr<mirt::report::ElementPositions> report(std::int64_t records) {
    auto positions = std::make_shared<mirt::report::ElementPositions>();
    const InternedString root("efs1"), zl("zl"), section("section"), item("item");
    std::int64_t id = 1;
    auto add = [&](const InternedString& name, int position, std::optional<std::int64_t> parent) {
        positions->append(XmlElementMetadataDto{.aggregateId = 1,
                                                .documentType = 11,
                                                .idInDocument = id++,
                                                .aggregateAttributeName = name,
                                                .aggregatePosition = position,
                                                .xmlLine = id,
                                                .xmlName = name,
                                                .parentId = parent});
    };
    add(root, 1, std::nullopt);
    const int persons = static_cast<int>(records / RECORDS_PER_PERSON);
    for (int p = 1; p <= persons; ++p) {
        const std::int64_t person = id;
        add(zl, p, 1);
        for (int s = 1; s <= 9; ++s) {
            const std::int64_t sec = id;
            add(section, s, person);
            for (int i = 1; i <= 10; ++i) add(item, i, sec);
        }
    }
    return positions;
}

// The look-ups of 1,000 persons' elements, as the views of the validation batches make them: the
// person under the root, a section under it, an item under that.
void BM_ChildLookups1000(benchmark::State& state) {
    const auto positions = report(state.range(0));
    const mirt::report::ElementPositionIndex index(*positions, positions);
    const mirt::model::ReportPositions lookups{&index, 1};
    const int persons = static_cast<int>(state.range(0) / RECORDS_PER_PERSON);
    std::int64_t total = 0;
    for (auto _ : state) {
        std::uint32_t x = 12345;
        for (int call = 0; call < 1000; ++call) {
            x = x * 1103515245u + 12345u;
            const int person = 1 + static_cast<int>(x % static_cast<std::uint32_t>(persons));
            const auto zl = lookups.child("zl", person, 1);
            const auto sec = lookups.child("section", 1 + call % 9, zl.idInDocument());
            total += *lookups.child("item", 1 + call % 10, sec.idInDocument()).line();
        }
    }
    benchmark::DoNotOptimize(total);
    state.counters["records"] = static_cast<double>(positions->size());
}
BENCHMARK(BM_ChildLookups1000)->Arg(1'000'000)->Arg(2'000'000)->Unit(benchmark::kMillisecond);

// The one-time index of a report.
void BM_IndexBuild(benchmark::State& state) {
    const auto positions = report(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(mirt::report::ElementPositionIndex(*positions, positions).count());
}
BENCHMARK(BM_IndexBuild)->Arg(1'000'000)->Arg(2'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
