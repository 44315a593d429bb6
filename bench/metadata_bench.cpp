// Designated initialisers leave the other fields of the records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "mirt/offline/OfflineXmlElementMetaDataAggregateService.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using common::text::InternedString;
using mirt::offline::OfflineXmlElementMetaDataAggregateService;
using mirt::offline::ReportInMemoryStorage;
using xml::metadata::register_::dto::XmlElementMetadataDto;

constexpr int RECORDS_PER_PERSON = 100;  // the person, 9 sections, 10 items in each

// A report whose metadata forest has `records` records: a root with one
// subtree of a hundred records per person.
std::unique_ptr<ReportInMemoryStorage> report(std::int64_t records) {
    auto store = std::make_unique<ReportInMemoryStorage>();
    auto state = store->create({});
    const InternedString root("efs1"), zl("zl"), section("section"), item("item");
    std::int64_t id = 1;
    auto make = [&](const InternedString& name, int position, std::optional<std::int64_t> parent) {
        return XmlElementMetadataDto{.aggregateId = state->efs1Id, .documentType = 11, .idInDocument = id++,
                                     .aggregateAttributeName = name, .aggregatePosition = position, .xmlLine = id,
                                     .xmlName = name, .parentId = parent};
    };
    store->saveMetadata({make(root, 1, std::nullopt)});
    const int persons = static_cast<int>(records / RECORDS_PER_PERSON);
    for (int p = 1; p <= persons; ++p) {
        std::vector<XmlElementMetadataDto> batch;
        batch.reserve(RECORDS_PER_PERSON);
        std::int64_t person = id;
        batch.push_back(make(zl, p, 1));
        for (int s = 1; s <= 9; ++s) {
            std::int64_t sec = id;
            batch.push_back(make(section, s, person));
            for (int i = 1; i <= 10; ++i) batch.push_back(make(item, i, sec));
        }
        store->saveMetadata(std::move(batch));
    }
    return store;
}

// 1,000 queries for the subtrees of 10 persons, as the validation batches ask.
void BM_GetAllPageable1000(benchmark::State& state) {
    auto store = report(state.range(0));
    OfflineXmlElementMetaDataAggregateService service(*store);
    const auto efs1Id = store->getCurrentReport()->efs1Id;
    const int persons = static_cast<int>(state.range(0) / RECORDS_PER_PERSON);
    service.getAllPageable({.aggregateId = efs1Id, .documentType = 11, .name = "zl", .firstPosition = 1, .lastPosition = 1});
    std::size_t total = 0;
    for (auto _ : state) {
        std::uint32_t x = 12345;
        for (int call = 0; call < 1000; ++call) {
            x = x * 1103515245u + 12345u;
            int first = 1 + static_cast<int>(x % static_cast<std::uint32_t>(persons - 10));
            auto answer = service.getAllPageable({.deepLevel = -1, .aggregateId = efs1Id, .documentType = 11,
                                                  .name = "zl", .firstPosition = first, .lastPosition = first + 9});
            total += answer.xmlElementMetadata.size();
        }
    }
    benchmark::DoNotOptimize(total);
    state.counters["records"] = static_cast<double>(store->getCurrentReport()->metaDataList->size());
}
BENCHMARK(BM_GetAllPageable1000)->Arg(1'000'000)->Arg(2'000'000)->Unit(benchmark::kMillisecond);

// The one-time index of a report.
void BM_IndexBuild(benchmark::State& state) {
    auto store = report(state.range(0));
    const auto efs1Id = store->getCurrentReport()->efs1Id;
    for (auto _ : state) {
        OfflineXmlElementMetaDataAggregateService service(*store);
        benchmark::DoNotOptimize(service.getAllPageable(
            {.aggregateId = efs1Id, .documentType = 11, .name = "zl", .firstPosition = 1, .lastPosition = 1}));
    }
}
BENCHMARK(BM_IndexBuild)->Arg(1'000'000)->Arg(2'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
