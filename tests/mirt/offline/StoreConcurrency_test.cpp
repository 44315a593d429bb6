// Designated initialisers leave the other fields of the records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "mirt/offline/ReportInMemoryStorage.h"
#include "validation/engine/port/source/PersonsBatchLoaderPort.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using common::text::InternedString;
using efs1::register_::dto::Efs1Dto;
using efs1::register_::dto::person::PersonDto;
using mirt::offline::ReportInMemoryStorage;
using xml::metadata::register_::dto::XmlElementMetadataDto;

// Eight readers query while one writer stores, fills and clears reports:
// every answer is a consistent prefix of what was saved, in document order.
TEST(StoreConcurrency, ReadersWhileReportsAreStoredAndCleared) {
    ReportInMemoryStorage store;
    const validation::engine::port::source::PersonsBatchLoaderPort loader;
    std::atomic<bool> stop{false};
    std::atomic<long> checked{0};
    std::atomic<int> faults{0};

    auto reader = [&] {
        while (!stop.load()) {
            try {
                // Holding the pointer keeps this report readable after the writer clears the
                // store, so the rest of the round works on one report.
                auto report = store.getCurrentReport();
                if (!report) continue;
                auto batch = loader.loadBatch(*report, report->efs1Id, 0, 40);
                for (std::size_t i = 0; i < batch.persons.size(); ++i) {
                    const PersonDto& p = batch.persons[i];
                    // Entry 0 must carry position 1, entry 39 position 40. The writer saves
                    // persons without szvstajs and the store fills it with an empty list, so an
                    // unset one would be a person seen before it was complete.
                    if (p.position != static_cast<int>(i) + 1 || !p.id || !p.szvstajs) faults++;
                    // Ids are compared with the neighbour, not with a fixed start, because they
                    // run on between reports: with 100 persons a cycle, the second report begins
                    // at 101.
                    if (i > 0 && *p.id != *batch.persons[i - 1].id + 1) faults++;
                }
                store.existsByProcessId(report->processId);
                checked++;
            } catch (const std::exception&) {
                // A report cleared between the two calls: nothing stored to read.
            }
        }
    };
    std::vector<std::thread> readers;
    for (int i = 0; i < 8; ++i) readers.emplace_back(reader);

    for (int cycle = 0; cycle < 30; ++cycle) {
        auto report = store.create(Efs1Dto{.processId = "mirt-" + std::to_string(cycle)});
        for (int batch = 0; batch < 10; ++batch) {
            std::vector<PersonDto> persons(10);
            std::vector<XmlElementMetadataDto> records;
            for (int k = 0; k < 10; ++k) {
                int position = batch * 10 + k + 1;
                persons[static_cast<std::size_t>(k)].position = position;
                // Two records per person with ids unique in the report: position 35 gives 70 and,
                // as its child, 71.
                records.push_back({.aggregateId = report->efs1Id, .documentType = 11, .idInDocument = position * 2,
                                   .aggregateAttributeName = InternedString("zl"), .aggregatePosition = position});
                records.push_back({.aggregateId = report->efs1Id, .documentType = 11, .idInDocument = position * 2 + 1,
                                   .aggregateAttributeName = InternedString("snils"), .aggregatePosition = position,
                                   .parentId = position * 2});
            }
            store.savePersons(std::move(persons));
            store.saveMetadata(std::move(records));
            if (batch == 4) {
                // Let the readers see this report half filled.
                long seen = checked.load();
                // The deadline keeps the test from hanging if the readers stall; without eight new
                // rounds in two seconds the writer just goes on.
                auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
                while (checked.load() < seen + 8 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
            }
        }
        store.savePersonCount({.personCount = 100});
        store.clear();
    }
    stop = true;
    // The readers use locals of this test by reference, so they have to end before it returns;
    // after the joins faults and checked no longer change.
    for (auto& t : readers) t.join();
    EXPECT_EQ(faults.load(), 0);
    // Without this, readers that never found a report would also end with no faults.
    EXPECT_GT(checked.load(), 0);
    EXPECT_EQ(store.getCurrentReport(), nullptr);
}

}  // namespace
