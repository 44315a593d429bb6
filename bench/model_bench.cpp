// Model build plus element-metadata views over a stored report of N persons, batch by
// batch as the validation run does it. Time should grow linearly with N.

#include <benchmark/benchmark.h>

#include "support/ReportFixture.h"
#include "model/HeaderMetaImpl.h"
#include "engine/Efs1PersonMapper.h"
#include "engine/PersonsBatchLoaderPort.h"

namespace {

using mirt::report::XmlElementMetadataDto;

// Holds the stored persons and the matching element records, built once before timing starts. The
// two sides must agree on positions, because the timed loop takes a position from a mapped person
// and looks up the element with it.
struct Report {
    mirt::testing::ReportFixture store;
    mirt::engine::PersonsBatchLoaderPort loader;

    explicit Report(int persons) {
        store.create({});
        std::vector<mirt::report::records::PersonDto> list(static_cast<std::size_t>(persons));
        std::vector<XmlElementMetadataDto> meta;
        std::int64_t id = 0;
        // Appends one element record and returns its id for use as the parent of later ones, so a
        // parent has to be added before its children. The id is raised before xmlLine reads it,
        // which makes the line equal to the id and present on each record.
        auto add = [&](std::optional<std::int64_t> parent, const char* name, std::int32_t pos) {
            XmlElementMetadataDto r;
            r.aggregateId = 1;
            r.documentType = 11;
            r.idInDocument = ++id;
            r.parentId = parent;
            r.aggregateAttributeName = mirt::values::InternedString(name);
            r.aggregatePosition = pos;
            r.xmlLine = id;
            r.xmlName = mirt::values::InternedString(name);
            r.pathStep = mirt::values::InternedString("/x");
            meta.push_back(std::move(r));
            return id;
        };
        // The root gets id 1, szv id 2 and the first person id 3. Each person adds nine records,
        // so 10,000 persons make 90,002.
        const auto root = add(std::nullopt, "efs1", 1);
        const auto szv = add(root, "szv", 1);
        for (int i = 0; i < persons; ++i) {
            auto& p = list[static_cast<std::size_t>(i)];
            p.position = i + 1;
            p.personSnils = "000-000-000 00";
            p.personSurname = "Иванов";
            mirt::report::records::SzvStajDto staj;
            // Distinct for each person, following the person's position.
            staj.id = i + 1;
            mirt::report::records::SzvstajExperiencePeriodDto period;
            period.experienceTimePeriodDateAt = mirt::values::makeDate(2025, 1, 1);
            period.experienceTimePeriodDateTo = mirt::values::makeDate(2025, 12, 31);
            mirt::report::records::SzvstajExperienceInfoDto info;
            info.existBlockVL = false;
            info.tuBasis = "РКС";
            period.experienceInfos.emplace(1, info);
            staj.experiencePeriods.emplace(1, period);
            p.szvstajs.emplace(1, staj);
            // Has to equal p.position set above, since section.zl() is asked for exactly that
            // number.
            const auto zl = add(szv, "ZL", i + 1);
            add(zl, "snils", i + 1);
            const auto fio = add(zl, "headFio", i + 1);
            add(fio, "headFioSurname", i + 1);
            // From here down the positions are 1, not the person's number: they count within the
            // person, and the timed loop asks for szvstaj(1) and experiencePeriods(1).
            const auto s = add(zl, "szvstaj", 1);
            add(s, "reportPeriod", 1);
            const auto ep = add(s, "experiencePeriods", 1);
            const auto tp = add(ep, "timePeriod", 1);
            add(tp, "experienceTimePeriodDateTo", 1);
        }
        // Both lists are moved into the store and must not be used afterwards.
        store.savePersons(std::move(list));
        store.saveMetadata(std::move(meta));
    }
};

void ModelAndViews(benchmark::State& state) {
    const int persons = static_cast<int>(state.range(0));
    Report report(persons);
    mirt::engine::Efs1UzzpMapper uzzp;
    mirt::engine::Efs1SzpGosMapper szpGos{uzzp};
    mirt::engine::Efs1PersonMapper mapper{szpGos};
    mirt::model::Efs1MetadataMapper metaMapper;
    mirt::engine::ManageErrorParameters settings;
    constexpr int batch = 10;
    for (auto _ : state) {
        // The view gets a raw pointer to the index, which the store's current report keeps alive;
        // `report` therefore has to outlive each root made here.
        auto root =
            mirt::model::Efs1MetaImpl::create({report.store.getCurrentReport()->metaDataIndex.get(), 1}, &metaMapper);
        std::int64_t lines = 0;
        // Offsets count from 0 while positions count from 1: the batch at offset 10 covers
        // positions 11 to 20. A run of 10,000 persons makes 1,000 batches.
        for (int offset = 0; offset < persons; offset += batch) {
            auto loaded = report.loader.loadBatch(*report.store.getCurrentReport(), 1, offset, batch);
            // The pointers lead into loaded.persons, so `loaded` must neither change nor go away
            // while they are in use.
            std::vector<const mirt::report::records::PersonDto*> ptrs;
            for (const auto& p : loaded.persons) ptrs.push_back(&p);
            auto zls = mapper.toZls(ptrs, settings, offset);
            const auto section = root->szv();
            for (const auto& p : zls) {
                auto view = section.zl(*p->position);
                // The line is dereferenced without a check, which relies on the constructor having
                // added a record for each element visited here. Summing the lines gives the
                // look-ups a result that is used.
                lines += *view.snils()->getLine();
                lines += *view.personFio().getLine();
                auto period = view.szvstaj(1).experiencePeriods(1);
                lines += *period.experiencePeriod().dateTo()->getLine();
            }
        }
        benchmark::DoNotOptimize(lines);
    }
    // Gives the library the N for its linear fit over the two sizes registered below.
    state.SetComplexityN(persons);
}

BENCHMARK(ModelAndViews)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
