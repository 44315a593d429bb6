// Rule assembly and run over persons with a service record of two periods and two labour events.
#include <benchmark/benchmark.h>

#include "support/ReportFixture.h"
#include "rulegen/RuleTable.h"
#include "model/Efs1MetadataMapper.h"
#include "rules/Efs1Common.h"

namespace {

using mirt::model::make;
using mirt::model::Ref;
using mirt::values::makeDate;
using namespace mirt::model;
using namespace mirt::model;
using namespace mirt::model;
using mirt::report::XmlElementMetadataDto;

// Builds the same report twice over: as model objects (root and persons) and as element records in
// the store. Both sides have to describe the same elements at the same positions, so a change to a
// person's model below needs the matching change in the add() calls.
struct Report {
    mirt::testing::ReportFixture store;
    mirt::model::Efs1MetadataMapper mapper;
    std::vector<PersonInfoEfsPtr> persons;
    Ref<Efs1> root;
    std::vector<XmlElementMetadataDto> records;
    std::int64_t next = 0;

    // Numbers records 1, 2, 3 and so on in the order of the calls, and uses the number as the line
    // too. The returned id serves as the parent of later records, so parents are added first.
    std::int64_t add(const char* name, std::int32_t position, std::optional<std::int64_t> parent) {
        XmlElementMetadataDto r;
        r.aggregateId = 1;
        r.documentType = 11;
        r.idInDocument = ++next;
        r.parentId = parent;
        r.aggregateAttributeName = mirt::values::InternedString(name);
        r.aggregatePosition = position;
        r.xmlLine = next;
        r.xmlName = mirt::values::InternedString(name);
        r.pathStep = mirt::values::InternedString(name);
        records.push_back(std::move(r));
        return next;
    }

    explicit Report(int count) {
        store.create({});
        const auto efs1 = add("efs1", 1, std::nullopt);
        add("employer", 1, efs1);
        const auto szv = add("szv", 1, efs1);
        // Two kinds of entry, one for each period of a person: the first has a calculated
        // experience with zero durations, the second a vForDnp value. The records added for p == 1
        // and p == 2 below follow the same split.
        Efs1ExperienceInfo first;
        first.is = make<Is>(Is{.groundIsType = GroundIsType::SEZON,
                               .periodInHours = make<PeriodInHours>(PeriodInHours{0, 0}),
                               .periodCalendarUnder12 = make<PeriodCalendarUnder12>(PeriodCalendarUnder12{0, 0})});
        first.additionalIsType = AdditionalIsType::DOGOVOR;
        Efs1ExperienceInfo second;
        second.vForDnp = make<VlForDnp>(VlForDnp{.vlForDnpType = VlForDnpType::CODE_27_15});
        // Takes the entry by value and makes a new period around it, so the two templates can be
        // reused for each person.
        auto period = [](LocalDate at, LocalDate to, Efs1ExperienceInfo e) {
            Efs1ExperiencePeriod p;
            p.timePeriod = make<mirt::model::TimePeriod>(mirt::model::TimePeriod{at, to});
            p.experienceInfoList = std::vector<Ref<Efs1ExperienceInfo>>{make<Efs1ExperienceInfo>(e)};
            return make<Efs1ExperiencePeriod>(p);
        };
        AddedEvent event;
        event.informationTdType = InformationTdType::RECEPTION;
        event.eventDate = makeDate(2024, 3, 1);
        event.position = "Инженер";
        // Each person adds 23 records after the three above, so the first ZL has id 4 and the
        // second id 27; 10,000 persons make 230,003 records.
        for (int i = 1; i <= count; ++i) {
            const auto zl = add("ZL", i, szv);
            add("snils", i, zl);
            add("headFio", i, zl);
            const auto staj = add("szvstaj", 1, zl);
            for (std::int32_t p = 1; p <= 2; ++p) {
                const auto per = add("experiencePeriods", p, staj);
                const auto time = add("timePeriod", p, per);
                add("experienceTimePeriodDateTo", p, time);
                const auto entry = add("experienceInfo", 1, per);
                // In the nested call the inner add() runs first, because its result is an
                // argument. The parent thus gets the lower id and is stored before its child; the
                // same holds for szvtd and td below.
                if (p == 1)
                    add("calendarOutput", 1, add("calculatedExperience", 1, entry));
                else
                    add("vl", 1, entry);
            }
            const auto list = add("td", i, add("szvtd", i, zl));
            for (std::int32_t a = 1; a <= 2; ++a) {
                const auto ev = add("event", a, list);
                add("eventUuid", a, ev);
                add("eventDate", a, ev);
            }
            auto person = std::make_shared<PersonInfoEfs>();
            person->position = i;
            person->personId = i;
            person->snils = "11223344595";
            person->fio = make<mirt::model::Fio>(std::string("Петров"), std::string("Пётр"), std::nullopt);
            person->birthDate = make<SpecialDate>(SpecialDate{.fullBirthDate = makeDate(1980, 1, 1)});
            SzvStajEfs record;
            // Differs from person to person: 101 for the first, 102 for the second.
            record.id = 100 + i;
            // The two periods meet without a gap or an overlap, the first ending on 30 June and
            // the second starting on 1 July.
            record.experiencePeriodList =
                std::vector<Ref<Efs1ExperiencePeriod>>{period(makeDate(2024, 1, 1), makeDate(2024, 6, 30), first),
                                                       period(makeDate(2024, 7, 1), makeDate(2024, 12, 31), second)};
            person->szvStajList = std::vector<Ref<SzvStajEfs>>{make<SzvStajEfs>(record)};
            TdEfs td;
            // Two ids per person that never collide: person 1 gets 2 and 3, person 2 gets 4 and 5.
            td.workActivityList = {
                make<WorkActivityBlock>(WorkActivityBlock{.id = 2 * i, .addedEvent = make<AddedEvent>(event)}),
                make<WorkActivityBlock>(WorkActivityBlock{.id = 2 * i + 1, .addedEvent = make<AddedEvent>(event)})};
            person->szvTd = make<SzvTdEfs>(SzvTdEfs{.td = make<TdEfs>(td)});
            persons.push_back(std::move(person));
        }
        // Moves the records out, so add() must not be called after this point.
        store.saveMetadata(std::move(records));
        Efs1 r;
        r.formatVersion = "2024-01-01";
        r.fillingDate = makeDate(2025, 1, 20);
        r.employer = make<InsurerEfs>(InsurerEfs{.taxNumberGroup = make<mirt::model::TaxNumberGroup>()});
        // Left without persons on purpose of the batches: they reach the rules through the batch
        // lists, not through the root.
        r.szv = make<SzvEfs>(SzvEfs{});
        root = make<Efs1>(r);
    }
};

void BM_AssembleAndRunPersons(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Report report(count);
    // One row for each entry of the rule table, all with the same group and result code, so that
    // the catalogue has a row for each code in the table.
    std::vector<mirt::dictionaries::DictionaryVerificationCodes> rows;
    for (const auto* c : mirt::rules::framework::kRuleTable) {
        mirt::dictionaries::DictionaryVerificationCodes r;
        r.verificationCode = std::string(c->code);
        r.group = "Г";
        r.resultCode = "30";
        rows.push_back(std::move(r));
    }
    // Made once, outside the timing; the lambda given to Efs1Common hands out this same catalogue
    // in each iteration.
    auto catalogue = mirt::rules::framework::makeCatalogue(rows);
    for (auto _ : state) {
        // The fields are moved into the document, so they are filled anew in each iteration.
        // Building the document and its rule assembly is therefore part of the measured time.
        mirt::rules::framework::Efs1DocumentFields f;
        f.efs1 = report.root;
        f.efs1Meta = mirt::model::Efs1MetaImpl::create({report.store.getCurrentReport()->metaDataIndex.get(), 1},
                                                       &report.mapper);
        f.requestBuilderToQvService = mirt::model::QvRequestBuilder{};
        f.ruleAssembly = std::make_shared<mirt::rules::Efs1Common>([catalogue] { return catalogue; });
        mirt::rules::framework::Efs1Document doc(std::move(f));
        // Called once per document, ahead of the batches; the validators for persons come
        // separately from each batch call below.
        doc.initValidators();
        std::size_t errors = 0;
        // 10,000 persons make 50 batches of 200. The min() keeps the end iterator within the list
        // when the count is no multiple of 200: 450 persons give batches of 200, 200 and 50.
        for (int offset = 0; offset < count; offset += 200) {
            const int last = std::min(count, offset + 200);
            // Copies the pointers, not the persons, so the copying costs little beside the rules.
            std::vector<PersonInfoEfsPtr> batch(report.persons.begin() + offset, report.persons.begin() + last);
            const auto data = doc.initAndvalidateBatchPersonsListValidators(batch);
            // Only the number of returned results is kept, which is enough to keep the run from
            // being optimised away.
            errors += doc.validateByList({}, data.localValidatorList).size();
        }
        benchmark::DoNotOptimize(errors);
    }
    // Counts persons, not batches or rules, so the reported rate is persons per second.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AssembleAndRunPersons)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
