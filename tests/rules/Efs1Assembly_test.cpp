// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "rules/Efs1Common.h"

#include <gtest/gtest.h>

#include "log/Logger.h"
#include "support/ReportFixture.h"
#include "support/CatalogueRows.h"
#include "support/ProfessionCodeDictionary.h"
#include "model/Efs1MetadataMapper.h"

namespace {

using mirt::model::make;
using mirt::model::Ref;
using mirt::rules::Efs1Common;
using mirt::rules::framework::Efs1Document;
using mirt::rules::framework::Efs1DocumentFields;
using mirt::values::makeDate;
using namespace mirt::model;
using namespace mirt::model;
using namespace mirt::model;
using mirt::report::XmlElementMetadataDto;

using mirt::testing::catalogueRows;

// Element metadata of a small report; a single child carries its parent's position.
struct Tree {
    std::vector<XmlElementMetadataDto> records;
    // The last id given out. Ids start at 1 and follow the order of the add() calls.
    std::int64_t next = 0;
    // Returns the id of the new element, to be passed as parent of its children, so a parent has
    // to be added before them.
    std::int64_t add(const char* name, std::int32_t position, std::optional<std::int64_t> parent) {
        XmlElementMetadataDto r;
        r.aggregateId = 1;
        r.documentType = 11;
        r.idInDocument = ++next;
        r.parentId = parent;
        r.aggregateAttributeName = mirt::values::InternedString(name);
        r.aggregatePosition = position;
        // The line follows from the id alone, so a test can work out the expected line as 1000
        // plus what add() returned. Inserting an element shifts the lines of all later ones.
        r.xmlLine = 1000 + next;
        r.xmlName = mirt::values::InternedString(name);
        r.pathStep = mirt::values::InternedString(std::string("/") + name);
        r.positionedStep = true;
        records.push_back(std::move(r));
        return next;
    }
};

// Two persons: the first with a service record of two periods and two labour events, the second with a
// broken SNILS and no name.
struct Report {
    // Documents made by document() are given raw pointers to this store's metadata index and to
    // the mapper, so a Report has to outlive its documents. The tests get this by declaring the
    // report first.
    mirt::testing::ReportFixture store;
    mirt::model::Efs1MetadataMapper mapper;
    std::vector<PersonInfoEfsPtr> persons;
    Ref<Efs1> root;
    std::int64_t lineOfRenamingEvent = 0;

    std::vector<std::int64_t> dsvFioLines;  // block position 1 persons 1, 2, then block position 2 persons 1, 2

    // Builds the same report twice, first as element metadata and then as model objects. The two
    // must agree in structure and positions, because errors found in the model are located through
    // the metadata. Each flag adds its optional part to both.
    explicit Report(std::string formatVersion = "2024-01-01", bool withOss = false, bool withDsv = false,
                    bool withDnp = false) {
        store.create({});
        Tree t;
        const auto efs1 = t.add("efs1", 1, std::nullopt);
        if (withOss) {
            t.add("fillingDate", 1, efs1);
            const auto oss = t.add("oss", 1, efs1);
            const auto rssv = t.add("RSSV", 1, oss);
            const auto paid = t.add("paymentAmount", 1, rssv);
            for (const char* n : {"paymentAmountFromBegin", "paymentAmountFirstMonth", "paymentAmountSecondMonth",
                                  "paymentAmountThirdMonth"})
                t.add(n, 1, paid);
            // The base and the non-taxable amounts get no third-month element, and the model
            // amounts below leave that month absent as well.
            const auto base = t.add("baseCalculus", 1, rssv);
            for (const char* n : {"baseCalculusFromBegin", "baseCalculusFirstMonth", "baseCalculusSecondMonth"})
                t.add(n, 1, base);
            const auto free = t.add("amountsNontaxable", 1, rssv);
            for (const char* n :
                 {"amountsNontaxableBegin", "amountsNontaxableFirstMonth", "amountsNontaxableSecondMonth"})
                t.add(n, 1, free);
            t.add("correctionNumber", 1, oss);
            const auto rpo = t.add("rpo", 1, oss);
            const auto result = t.add("result", 1, rpo);
            t.add("totalNumberJobsRPO", 1, result);
            // The inner call runs first, as an argument, so the parent still gets the lower id.
            t.add("valuationsTotal", 1, t.add("valuations", 1, result));
        }
        const auto employer = t.add("employer", 1, efs1);
        t.add("employerRegNumber", 1, employer);
        t.add("employerInn", 1, employer);
        const auto szv = t.add("szv", 1, efs1);
        if (withDnp) t.add("dnp", 1, szv);
        if (withDsv) {
            // Position d is carried down to the registry, a single child, while the persons inside
            // each registry are numbered from 1 again. Only the block position therefore tells the
            // two sets of persons apart.
            for (std::int32_t d = 1; d <= 2; ++d) {
                const auto dsv = t.add("dsv", d, szv);
                const auto registry = t.add("dsvRegistry", d, dsv);
                for (std::int32_t p = 1; p <= 2; ++p) {
                    const auto zl = t.add("dsvZl", p, registry);
                    // Without the other optional parts the four name elements get ids 9, 11, 15
                    // and 17, so the lines collected are 1009, 1011, 1015 and 1017.
                    dsvFioLines.push_back(1000 + t.add("dsvZlFio", p, zl));
                }
            }
        }
        // person 1
        const auto zl1 = t.add("ZL", 1, szv);
        t.add("snils", 1, zl1);
        t.add("inn", 1, zl1);
        t.add("headFio", 1, zl1);
        const auto staj = t.add("szvstaj", 1, zl1);
        t.add("reportPeriod", 1, staj);
        for (std::int32_t p = 1; p <= 2; ++p) {
            const auto period = t.add("experiencePeriods", p, staj);
            const auto time = t.add("timePeriod", p, period);
            t.add("experienceTimePeriodDateTo", p, time);
            const auto entry = t.add("experienceInfo", 1, period);
            // Period 1 gets two lines and period 2 one, matching the lists given to the period
            // helper below.
            if (p == 1) {
                const auto is = t.add("calculatedExperience", 1, entry);
                t.add("calendarOutput", 1, is);
                const auto tu = t.add("tu", 1, entry);
                t.add("tuCoefficient", 1, tu);
                t.add("additionallsCode", 1, entry);
                // The second line has position 2 within its period, and its single children repeat
                // that 2.
                const auto second = t.add("experienceInfo", 2, period);
                t.add("oytExperienceInfo", 2, second);
                const auto tu2 = t.add("tu", 2, second);
                t.add("tuCoefficient", 2, tu2);
                t.add("additionallsCode", 2, second);
                t.add("sout", 2, second);
            } else {
                const auto vl = t.add("vl", 1, entry);
                t.add("vlForDnpCode", 1, vl);
                t.add("vlForDnpBidShare", 1, vl);
            }
        }
        const auto td = t.add("szvtd", 1, zl1);
        const auto list = t.add("td", 1, td);
        const auto event = t.add("event", 1, list);
        // The check of the renaming error counts on from this line to the registration number, so
        // the three elements added next must keep their order.
        lineOfRenamingEvent = 1000 + event;
        t.add("eventUuid", 1, event);
        t.add("eventDate", 1, event);
        t.add("regNum1", 1, event);
        const auto doc = t.add("documentInfo", 1, event);
        t.add("date", 1, doc);
        const auto cancelled = t.add("eventCanceled", 1, list);
        t.add("canceledEventDate", 1, cancelled);
        // person 2
        const auto zl2 = t.add("ZL", 2, szv);
        t.add("snils", 2, zl2);
        t.add("headFio", 2, zl2);
        // The records are moved out, so the tree cannot be used after this call.
        store.saveMetadata(std::move(t.records));

        auto p1 = std::make_shared<PersonInfoEfs>();
        // The position matches that of the person's ZL element and is also the key of the batch's
        // person data map.
        p1->position = 1;
        p1->personId = 501;
        // The last two digits are the control number: 1*9 + 1*8 + 2*7 + 2*6 + 3*5 + 3*4 + 4*3 +
        // 4*2 + 5*1 = 95, so this SNILS is correct.
        p1->snils = "11223344595";
        p1->inn = "000000000000";
        p1->fio = make<mirt::model::Fio>(std::string("Петров"), std::string("Пётр"), std::nullopt);
        p1->birthDate = make<SpecialDate>(SpecialDate{.fullBirthDate = makeDate(1980, 1, 1)});
        Efs1ExperienceInfo first;
        // The hours and calendar parts are present with zeros, which is not the same as absent:
        // the calendar part is still collected for the person, and the zeros are reported in the
        // full run.
        first.is = make<Is>(Is{.groundIsType = GroundIsType::SEZON,
                               .periodInHours = make<PeriodInHours>(PeriodInHours{0, 0}),
                               .periodCalendarUnder12 = make<PeriodCalendarUnder12>(PeriodCalendarUnder12{0, 0})});
        first.tu = make<Tu>(Tu{.basisTuType = BasisTuType::RKS, .coefficient = mirt::values::Decimal::parse("1.2")});
        // This type beside the ИС block above is what rule 1.40 of the service record reports in
        // the full run.
        first.additionalIsType = AdditionalIsType::DOGOVOR;
        Efs1ExperienceInfo firstSecond;  // a line with ОУТ, ТУ, ДопСведенияИС and СОУТ
        firstSecond.out =
            make<mirt::model::Out>(mirt::model::Out{mirt::model::OutType::CODE_27_1, std::string("1010100г")});
        firstSecond.tu =
            make<Tu>(Tu{.basisTuType = BasisTuType::MKS, .coefficient = mirt::values::Decimal::parse("1.2")});
        // This type needs a ВЛ part, which the line lacks, so rule 1.6 reports it.
        firstSecond.additionalIsType = AdditionalIsType::DLOTPUSK;
        firstSecond.sout = make<Sout>(Sout{std::string("1А"), std::string("3.1")});
        Efs1ExperienceInfo second;
        // A rate share given together with code 27-15 is the error that rule 1.16 reports.
        second.vForDnp = make<VlForDnp>(
            VlForDnp{.vlForDnpType = VlForDnpType::CODE_27_15, .bidShare = mirt::values::Decimal::parse("1")});
        // Wraps every line in an object of its own and keeps their order. The list is optional, so
        // it has to be created before the first line is pushed.
        auto period = [](LocalDate at, LocalDate to, std::vector<Efs1ExperienceInfo> lines) {
            Efs1ExperiencePeriod p;
            p.timePeriod = make<mirt::model::TimePeriod>(mirt::model::TimePeriod{at, to});
            p.experienceInfoList.emplace();
            for (const auto& e : lines) p.experienceInfoList->push_back(make<Efs1ExperienceInfo>(e));
            return make<Efs1ExperiencePeriod>(p);
        };
        SzvStajEfs record;
        // This id is the key under which the batch keeps the calendar parts of the record.
        record.id = 100;
        // The periods overlap on purpose of the data: the first ends on 30 June and the second
        // begins on 1 June.
        record.experiencePeriodList = std::vector<Ref<Efs1ExperiencePeriod>>{
            period(makeDate(2024, 1, 1), makeDate(2024, 6, 30), {first, firstSecond}),
            period(makeDate(2024, 6, 1), makeDate(2024, 12, 31), {second})};
        p1->szvStajList = std::vector<Ref<SzvStajEfs>>{make<SzvStajEfs>(record)};
        AddedEvent renaming;
        renaming.informationTdType = InformationTdType::RENAMING;
        renaming.eventDate = makeDate(2024, 3, 1);
        // Differs from the employer's number below. The run expects its register error to point at
        // the element of this number.
        renaming.regNumber1 = "087-999-000001";
        renaming.basises = std::vector<Ref<Basis>>{make<Basis>(Basis{.date = makeDate(2024, 2, 1)})};
        TdEfs tdBlock;
        // One block holds an added event and the other a cancelled one. Id 700 comes back as the
        // key of the added events and as the object id of the renaming error.
        tdBlock.workActivityList = {
            make<WorkActivityBlock>(WorkActivityBlock{.id = 700, .addedEvent = make<AddedEvent>(renaming)}),
            make<WorkActivityBlock>(WorkActivityBlock{
                .id = 701, .cancelledEvent = make<CancelledEvent>(CancelledEvent{.eventDate = makeDate(2024, 4, 1)})})};
        p1->szvTd = make<SzvTdEfs>(SzvTdEfs{.td = make<TdEfs>(tdBlock)});

        auto p2 = std::make_shared<PersonInfoEfs>();
        p2->position = 2;
        p2->personId = 502;
        // One more than the correct control number 95, so the SNILS check fails for this person.
        p2->snils = "11223344596";
        // The name object exists but has no parts, so the name rule is created for this person and
        // reports the missing name.
        p2->fio = make<mirt::model::Fio>();
        persons = {p1, p2};

        Efs1 r;
        r.formatVersion = std::move(formatVersion);
        r.fillingDate = makeDate(2025, 1, 20);
        r.documentId = 9;
        r.employer =
            make<InsurerEfs>(InsurerEfs{.regNum = std::string("087-000-000001"),
                                        .taxNumberGroup = make<mirt::model::TaxNumberGroup>(
                                            mirt::model::TaxNumberGroup{std::string("7700000000"), std::nullopt})});
        r.szv = make<SzvEfs>(SzvEfs{});
        // The block is built anew instead of being amended, and the payment branch below does the
        // same, so these two flags are used one at a time.
        if (withDnp) r.szv = make<SzvEfs>(SzvEfs{.dnpEfs = make<DnpEfs>(DnpEfs{.dnpType = 1})});
        if (withDsv) {
            // Makes a registry with one person per flag: true gives a person with a surname only,
            // false one whose name object is empty. The registry {true, false} therefore has its
            // error at the second person.
            auto registry = [](std::vector<bool> named) {
                RegistryDsv reg;
                reg.zlDsvList.emplace();
                for (bool n : named)
                    reg.zlDsvList->push_back(make<ZlDsv>(
                        ZlDsv{.fio = n ? make<mirt::model::Fio>(std::string("Сидоров"), std::nullopt, std::nullopt)
                                       : make<mirt::model::Fio>()}));
                return make<RegistryDsv>(reg);
            };
            // list order: position 2 first
            r.szv =
                make<SzvEfs>(SzvEfs{.dsvList = std::vector<Ref<DsvEfs>>{
                                        make<DsvEfs>(DsvEfs{.registryDsv = registry({false, false}), .position = 2}),
                                        make<DsvEfs>(DsvEfs{.registryDsv = registry({true, false}), .position = 1})}});
        }
        if (withOss) {
            using mirt::values::Decimal;
            // In the first month the payment less the non-taxable amount equals the base, 100.00 -
            // 40 = 60.0, although the scales differ. In the second month 50 - 10 = 40 stands
            // against a base of 30. The total from the beginning is negative by the smallest
            // amount, -0.01.
            Rssv rssv;
            rssv.paymentAmountOther = make<AmountForPeriods>(AmountForPeriods{.totalFromBegin = Decimal::parse("-0.01"),
                                                                              .firstMonth = Decimal::parse("100.00"),
                                                                              .secondMonth = Decimal::parse("50"),
                                                                              .thirdMonth = Decimal::parse("1")});
            rssv.nonRefundableAmounts = make<AmountForPeriods>(AmountForPeriods{.totalFromBegin = Decimal::parse("0"),
                                                                                .firstMonth = Decimal::parse("40"),
                                                                                .secondMonth = Decimal::parse("10")});
            rssv.baseCalculus = make<AmountForPeriods>(AmountForPeriods{.totalFromBegin = Decimal::parse("5"),
                                                                        .firstMonth = Decimal::parse("60.0"),
                                                                        .secondMonth = Decimal::parse("30")});
            OssEfs oss;
            oss.rssv = make<Rssv>(rssv);
            // The valuations exceed the number of jobs by one, 4 against 3.
            oss.rpo = make<Rpo>(
                Rpo{.result = make<Result>(Result{.totalNumberJobs = 3,
                                                  .valuations = make<Valuations>(Valuations{.valuationsTotal = 4})})});
            r.oss = make<OssEfs>(oss);
        }
        // Wrapped only now that every optional part is in place.
        root = make<Efs1>(r);
    }

    // Reads root at the time of the call, so a test can replace root first and then ask for a
    // document. Each call makes a new rule assembly, and no rule state passes from one document to
    // the next.
    std::unique_ptr<Efs1Document> document(std::vector<mirt::dictionaries::DictionaryVerificationCodes> rows,
                                           const mirt::dictionaries::AbstractCacheService* dictionaries = nullptr) {
        Efs1DocumentFields f;
        f.efs1 = root;
        f.efs1Meta = mirt::model::Efs1MetaImpl::create({store.getCurrentReport()->metaDataIndex.get(), 1}, &mapper);
        f.requestBuilderToQvService = mirt::model::QvRequestBuilder{};
        // With this off, the register rules of the report list are still counted after
        // initValidators() but give nothing in the results of a full run.
        f.integrationValidationEnabled = false;
        auto catalogue = mirt::rules::framework::makeCatalogue(rows);
        // The supplier holds the catalogue by value, so the catalogue stays alive after this
        // function returns. The dictionary cache is passed as a plain pointer, so the caller keeps
        // it alive; null switches off the rule that needs it.
        f.ruleAssembly = std::make_shared<Efs1Common>([catalogue] { return catalogue; }, dictionaries);
        return std::make_unique<Efs1Document>(std::move(f));
    }
};

// Keeps order and repetitions, since one code appears once for every line or period it was created
// for. The cast to a reference throws std::bad_cast if a rule is of another kind, which fails the
// test.
std::vector<std::string> codesOf(const std::vector<mirt::rules::framework::ValidatorPtr>& rules) {
    std::vector<std::string> out;
    for (const auto& r : rules)
        out.push_back(*dynamic_cast<const mirt::rules::framework::BasicValidator&>(*r).info().verificationCode);
    return out;
}

// Gives one code per error, not per result: a result with two errors adds its code twice, one with
// an empty error list adds nothing.
std::vector<std::string> codesOf(const mirt::rules::framework::ValidationResults& results) {
    std::vector<std::string> out;
    for (const auto& r : results)
        for (std::size_t i = 0; i < r->errors->size(); ++i) out.push_back(*r->info.verificationCode);
    return out;
}

// Fixes the exact sequence of rules created for two persons. The order matters because results are
// reported in it, so a rule moved between factories shows up here even when the set of codes is
// unchanged.
TEST(Efs1Assembly, BatchRulesInCreationOrder) {
    Report report;
    // Holds the one position code that the second line of period 1 uses. Passing this cache brings
    // in rule 1.32, which appears once in the list because no other line has an ОУТ part.
    mirt::testing::ProfessionCodeDictionary positions(R"([{"StaticID": "1", "Code": "1010100г"}])");
    mirt::log::ScopedLogCapture quiet;
    auto doc = report.document(catalogueRows(), &positions.stack.cache);
    doc->initValidators();
    // register 1.1, 1.2, 1.1.14, ТД.1.14 over the employer INN, 1.1.1 to 1.1.3, ДСВ.1.9 over section 1,
    // then 1.1.7 and 1.1.4
    EXPECT_EQ(doc->validatorCount(), 10u);
    // Needs initValidators() before it, as the rule numbers checked below go on from the report's
    // own rules. The returned rules are only listed here; run() is what passes them to
    // validateByList().
    const auto batch = doc->initAndvalidateBatchPersonsListValidators(report.persons);
    const std::vector<std::string> expected{
        // person 1
        "ВС.ЕФС-1.1.9", "ВСЗЛ.ОП.1.1", "ВСЗЛ.ФИО.1.1",
        // service record, period 1
        "ВСЗЛ.ЛСТАЖ.1.9", "ВСЗЛ.ЛСТАЖ.1.10", "ВС.Б-СТРАХОВАТЕЛЬ.1.6", "ВСЗЛ.ВЧ.1.1", "ВСЗЛ.ВЧ.1.3", "ВСЗЛ.ВЧ.1.5",
        "ВСЗЛ.ВК.1.2", "ВСЗЛ.ТУ.1.3", "ВСЗЛ.ЛСТАЖ.1.1", "ВСЗЛ.ЛСТАЖ.1.3", "ВСЗЛ.ЛСТАЖ.1.4", "ВСЗЛ.ЛСТАЖ.1.14",
        "ВСЗЛ.ЛСТАЖ.1.19", "ВСЗЛ.ЛСТАЖ.1.20", "ВСЗЛ.ЛСТАЖ.1.21", "ВСЗЛ.ЛСТАЖ.1.33", "ВСЗЛ.ЛСТАЖ.1.34", "ВСЗЛ.ОУТ.1.1",
        "ВСЗЛ.ТУ.1.3", "ВСЗЛ.ЛСТАЖ.1.1", "ВСЗЛ.ЛСТАЖ.1.3", "ВСЗЛ.ЛСТАЖ.1.4", "ВСЗЛ.ЛСТАЖ.1.14", "ВСЗЛ.ЛСТАЖ.1.19",
        "ВСЗЛ.ЛСТАЖ.1.20", "ВСЗЛ.ЛСТАЖ.1.21", "ВСЗЛ.ЛСТАЖ.1.33", "ВСЗЛ.ЛСТАЖ.1.34", "ВСЗЛ.СТАЖ.1.10", "ВСЗЛ.СТАЖ.1.11",
        "ВСЗЛ.СТАЖ.1.13", "ВСЗЛ.СТАЖ.1.15", "ВСЗЛ.СТАЖ.1.16", "ВСЗЛ.СТАЖ.1.17", "ВСЗЛ.СТАЖ.1.19",
        // period 2
        "ВСЗЛ.ЛСТАЖ.1.9", "ВСЗЛ.ЛСТАЖ.1.10", "ВС.Б-СТРАХОВАТЕЛЬ.1.6", "ВСЗЛ.ВЛ.1.16", "ВСЗЛ.ЛСТАЖ.1.1",
        "ВСЗЛ.ЛСТАЖ.1.3", "ВСЗЛ.ЛСТАЖ.1.4", "ВСЗЛ.ЛСТАЖ.1.14", "ВСЗЛ.ЛСТАЖ.1.19", "ВСЗЛ.ЛСТАЖ.1.20", "ВСЗЛ.ЛСТАЖ.1.21",
        "ВСЗЛ.ЛСТАЖ.1.33", "ВСЗЛ.ЛСТАЖ.1.34", "ВСЗЛ.СТАЖ.1.10", "ВСЗЛ.СТАЖ.1.11", "ВСЗЛ.СТАЖ.1.13", "ВСЗЛ.СТАЖ.1.15",
        "ВСЗЛ.СТАЖ.1.16", "ВСЗЛ.СТАЖ.1.17", "ВСЗЛ.СТАЖ.1.19", "ВСЗЛ.СТАЖ.1.23", "ВСЗЛ.СТАЖ.1.3",
        // the person's service records together
        "ВС.ЕФС-1.1.13", "ВС.ЕФС-1.1.10",
        // labour events
        "ВС.ЕФС-СЗВ-ТД.1.12", "ВС.ЕФС-СЗВ-ТД.1.14", "ВС.ЕФС-СЗВ-ТД.1.15", "ВС.ЕФС-СЗВ-ТД.1.1", "ВС.ЕФС-СЗВ-ТД.1.2",
        "ВС.ЕФС-СЗВ-ТД.1.3", "ВС.ЕФС-СЗВ-ТД.1.4", "ВС.ЕФС-СЗВ-ТД.1.5", "ВС.ЕФС-СЗВ-ТД.1.6", "ВС.ЕФС-СЗВ-ТД.1.9",
        "ВС.ЕФС-СЗВ-ТД.1.11", "ВС.ЕФС-СЗВ-ТД.1.17", "ВС.ЕФС-СЗВ-ТД.1.19", "ВС.ЕФС-СЗВ-ТД.1.20", "ВС.ЕФС-СЗВ-ТД.1.24",
        "ВС.ЕФС-СЗВ-ТД.1.25", "ВС.ЕФС-СЗВ-ТД.1.26", "ВС.ЕФС-СЗВ-ТД.1.7", "ВС.ЕФС-СЗВ-ТД.1.8", "ВС.ЕФС-СЗВ-ТД.1.21",
        "ВС.Б-СТРАХОВАТЕЛЬ.1.5", "ВС.Б-ЕФС-СЗВ-ТД.1.1", "ВС.ЕФС-СЗВ-ТД.1.13", "ВС.ЕФС-СЗВ-ТД.1.22", "ВС.ЕФС-СЗВ-ТД.1.7",
        "ВС.ЕФС-СЗВ-ТД.1.8",
        // service-record rules: the record (format 2024-01-01 keeps 1.48), then per period 1.34 to 1.36
        // and per line the seventeen line rules and those of its parts, last 1.3
        "ВС.ЕФС-СЗВ-СТАЖ.1.1", "ВС.ЕФС-СЗВ-СТАЖ.1.2", "ВС.ЕФС-СЗВ-СТАЖ.1.4", "ВС.ЕФС-СЗВ-СТАЖ.1.37",
        "ВС.ЕФС-СЗВ-СТАЖ.1.38", "ВС.ЕФС-СЗВ-СТАЖ.1.43", "ВС.ЕФС-СЗВ-СТАЖ.1.44", "ВС.ЕФС-СЗВ-СТАЖ.1.45",
        "ВС.ЕФС-СЗВ-СТАЖ.1.46", "ВС.ЕФС-СЗВ-СТАЖ.1.48", "ВС.ЕФС-СЗВ-СТАЖ.1.49", "ВС.ЕФС-СЗВ-СТАЖ.1.34",
        "ВС.ЕФС-СЗВ-СТАЖ.1.35", "ВС.ЕФС-СЗВ-СТАЖ.1.36", "ВС.ЕФС-СЗВ-СТАЖ.1.8", "ВС.ЕФС-СЗВ-СТАЖ.1.20",
        "ВС.ЕФС-СЗВ-СТАЖ.1.21", "ВС.ЕФС-СЗВ-СТАЖ.1.22", "ВС.ЕФС-СЗВ-СТАЖ.1.23", "ВС.ЕФС-СЗВ-СТАЖ.1.24",
        "ВС.ЕФС-СЗВ-СТАЖ.1.25", "ВС.ЕФС-СЗВ-СТАЖ.1.26", "ВС.ЕФС-СЗВ-СТАЖ.1.27", "ВС.ЕФС-СЗВ-СТАЖ.1.28",
        "ВС.ЕФС-СЗВ-СТАЖ.1.29", "ВС.ЕФС-СЗВ-СТАЖ.1.30", "ВС.ЕФС-СЗВ-СТАЖ.1.31", "ВС.ЕФС-СЗВ-СТАЖ.1.33",
        "ВС.ЕФС-СЗВ-СТАЖ.1.39", "ВС.ЕФС-СЗВ-СТАЖ.1.40", "ВС.ЕФС-СЗВ-СТАЖ.1.41", "ВС.ЕФС-СЗВ-СТАЖ.1.6",
        "ВС.ЕФС-СЗВ-СТАЖ.1.5", "ВС.ЕФС-СЗВ-СТАЖ.1.13", "ВС.ЕФС-СЗВ-СТАЖ.1.8", "ВС.ЕФС-СЗВ-СТАЖ.1.20",
        "ВС.ЕФС-СЗВ-СТАЖ.1.21", "ВС.ЕФС-СЗВ-СТАЖ.1.22", "ВС.ЕФС-СЗВ-СТАЖ.1.23", "ВС.ЕФС-СЗВ-СТАЖ.1.24",
        "ВС.ЕФС-СЗВ-СТАЖ.1.25", "ВС.ЕФС-СЗВ-СТАЖ.1.26", "ВС.ЕФС-СЗВ-СТАЖ.1.27", "ВС.ЕФС-СЗВ-СТАЖ.1.28",
        "ВС.ЕФС-СЗВ-СТАЖ.1.29", "ВС.ЕФС-СЗВ-СТАЖ.1.30", "ВС.ЕФС-СЗВ-СТАЖ.1.31", "ВС.ЕФС-СЗВ-СТАЖ.1.33",
        "ВС.ЕФС-СЗВ-СТАЖ.1.39", "ВС.ЕФС-СЗВ-СТАЖ.1.40", "ВС.ЕФС-СЗВ-СТАЖ.1.41", "ВС.ЕФС-СЗВ-СТАЖ.1.32",
        "ВС.ЕФС-СЗВ-СТАЖ.1.6", "ВС.ЕФС-СЗВ-СТАЖ.1.5", "ВС.ЕФС-СЗВ-СТАЖ.1.47", "ВС.ЕФС-СЗВ-СТАЖ.1.34",
        "ВС.ЕФС-СЗВ-СТАЖ.1.35", "ВС.ЕФС-СЗВ-СТАЖ.1.36", "ВС.ЕФС-СЗВ-СТАЖ.1.8", "ВС.ЕФС-СЗВ-СТАЖ.1.20",
        "ВС.ЕФС-СЗВ-СТАЖ.1.21", "ВС.ЕФС-СЗВ-СТАЖ.1.22", "ВС.ЕФС-СЗВ-СТАЖ.1.23", "ВС.ЕФС-СЗВ-СТАЖ.1.24",
        "ВС.ЕФС-СЗВ-СТАЖ.1.25", "ВС.ЕФС-СЗВ-СТАЖ.1.26", "ВС.ЕФС-СЗВ-СТАЖ.1.27", "ВС.ЕФС-СЗВ-СТАЖ.1.28",
        "ВС.ЕФС-СЗВ-СТАЖ.1.29", "ВС.ЕФС-СЗВ-СТАЖ.1.30", "ВС.ЕФС-СЗВ-СТАЖ.1.31", "ВС.ЕФС-СЗВ-СТАЖ.1.33",
        "ВС.ЕФС-СЗВ-СТАЖ.1.39", "ВС.ЕФС-СЗВ-СТАЖ.1.40", "ВС.ЕФС-СЗВ-СТАЖ.1.41", "ВС.ЕФС-СЗВ-СТАЖ.1.7", "ВСЗЛ.ВЛ.1.1",
        "ВС.ЕФС-СЗВ-СТАЖ.1.15", "ВС.ЕФС-СЗВ-СТАЖ.1.16", "ВС.ЕФС-СЗВ-СТАЖ.1.17", "ВС.ЕФС-СЗВ-СТАЖ.1.18",
        "ВС.ЕФС-СЗВ-СТАЖ.1.19", "ВС.ЕФС-СЗВ-СТАЖ.1.3",
        // person 2
        "ВС.ЕФС-1.1.9", "ВСЗЛ.ОП.1.1", "ВСЗЛ.ФИО.1.1"};
    EXPECT_EQ(codesOf(batch.localValidatorList), expected);
    EXPECT_TRUE(batch.additionalDataRequests.empty());
    // 1.1.9 continues the counter of the title-page factory after the report's six
    auto idOf = [&](std::size_t i) {
        return dynamic_cast<const mirt::rules::framework::BasicValidator&>(*batch.localValidatorList[i]).id();
    };
    EXPECT_EQ(idOf(0), "ВС.ЕФС-1.1.9.6");
    // The number starts from 0 here, so this rule does not share the counter of the title-page
    // rules.
    EXPECT_EQ(idOf(1), "ВСЗЛ.ОП.1.1.0");
    // The zero calendar block of person 1 is kept for ВСЗЛ.ВК.1.1, keyed by the record id.
    ASSERT_EQ(batch.positionPersonDataMap.size(), 2u);
    // The outer key is the person's position and the inner one the service record's id, 100.
    EXPECT_EQ(batch.positionPersonDataMap.at(1)->periodCalendarUnder12.at(100).size(), 1u);
    EXPECT_EQ(batch.positionPersonDataMap.at(1)->addedEventMapVO.at(700).size(), 1u);
    // A person without a service record still has an entry in the map, only with nothing in it.
    EXPECT_TRUE(batch.positionPersonDataMap.at(2)->periodCalendarUnder12.empty());
}

// The rules keep nothing of a report once its check has ended: with its document gone, the assembly
// that made its rules holds none of their state (the early-pension block's here) for the next report.
TEST(Efs1Assembly, TheRulesKeepNothingOfAReportOnceItsCheckHasEnded) {
    Report report("2024-01-01", false, false, true);
    mirt::log::ScopedLogCapture quiet;
    auto doc = report.document(catalogueRows());
    // This second owner keeps the assembly alive after the document is gone; otherwise there would
    // be nothing left to ask.
    const auto assembly = std::dynamic_pointer_cast<Efs1Common>(doc->fields().ruleAssembly);
    ASSERT_TRUE(assembly);
    doc->initValidators();
    // Shows that the state did exist, without which the final check would pass for a report that
    // never created any.
    ASSERT_TRUE(assembly->dnpEfsVo());
    doc.reset();
    EXPECT_FALSE(assembly->dnpEfsVo());
}

// Rule ВС.ЕФС-СЗВ-СТАЖ.1.48 stands between 1.46 and 1.49 except in the two 2026 formats (the
// 2024 AF-2 and AF-VGN formats carry the version 2024-01-01).
TEST(Efs1Assembly, ServiceRecordRulesByFormat) {
    for (const auto& [version, with1_48] :
         {std::pair{"2022-09-22", true}, std::pair{"2023-04-03", true}, std::pair{"2024-01-01", true},
          std::pair{"2026-01-01", false}, std::pair{"2026-06-01", false}}) {
        // The version is fixed when the report is built, so every format gets a fresh report and
        // document.
        Report report(version);
        auto doc = report.document(catalogueRows());
        doc->initValidators();
        const auto codes = codesOf(doc->initAndvalidateBatchPersonsListValidators(report.persons).localValidatorList);
        const auto at = std::find(codes.begin(), codes.end(), "ВС.ЕФС-СЗВ-СТАЖ.1.46");
        // Guards the step to the next element below: if 1.46 were not found, the iterator could
        // not be read.
        ASSERT_NE(at, codes.end()) << version;
        EXPECT_EQ(*(at + 1), with1_48 ? "ВС.ЕФС-СЗВ-СТАЖ.1.48" : "ВС.ЕФС-СЗВ-СТАЖ.1.49") << version;
        // The neighbour alone would miss a 1.48 created elsewhere in the list, so its total number
        // is checked too.
        EXPECT_EQ(std::count(codes.begin(), codes.end(), "ВС.ЕФС-СЗВ-СТАЖ.1.48"), with1_48 ? 1 : 0) << version;
        // without a dictionary cache the list-position rule is off
        EXPECT_EQ(std::count(codes.begin(), codes.end(), "ВС.ЕФС-СЗВ-СТАЖ.1.32"), 0) << version;
    }
}

// The run of one report, as the engine drives it, with one batch.
mirt::rules::framework::ValidationResults run(Report& report, Efs1Document& doc) {
    // Creates the rules of the report itself; those of the persons come from the batch below.
    doc.initValidators();
    doc.prepareValidation();
    const auto batch = doc.initAndvalidateBatchPersonsListValidators(report.persons);
    // The persons' results are added before the report's own rules run, which is why they stand
    // first in the final list.
    doc.addToValidationResult(doc.validateByList({}, batch.localValidatorList));
    // Has to come before the next call: the rules over all persons are made from this collected
    // data, such as ВСЗЛ.ВК.1.1 from the zero calendar part of person 1.
    doc.addToMetadataPositionSnilsMap(batch.positionPersonDataMap);
    doc.initRemainingValidatorsForAllPersons();
    // Runs the rules held by the document, including those just added for all persons.
    doc.validate({});
    return doc.validationResults();
}

// Of the long list of rules created for this report only those that found errors may remain, still
// in creation order.
TEST(Efs1Assembly, RunKeepsTheResultsWithErrorsInOrder) {
    Report report;
    auto doc = report.document(catalogueRows());
    const auto results = run(report, *doc);
    const std::vector<std::string> expected{
        "ВСЗЛ.ВЧ.1.1", "ВСЗЛ.ВЧ.1.3",
        // the second line of period 1 has ТУ without ИС
        "ВСЗЛ.СТАЖ.1.10", "ВСЗЛ.ВЛ.1.16", "ВСЗЛ.СТАЖ.1.3", "ВС.ЕФС-СЗВ-ТД.1.14", "ВС.ЕФС-СЗВ-ТД.1.9",
        "ВС.ЕФС-СЗВ-ТД.1.25", "ВС.ЕФС-СЗВ-ТД.1.26", "ВС.Б-ЕФС-СЗВ-ТД.1.1",
        // ДОГОВОР beside an ИС block; a calendar output of zeros; ДЛОТПУСК without ВЛ; a rate share
        // under 27-15
        "ВС.ЕФС-СЗВ-СТАЖ.1.40", "ВС.ЕФС-СЗВ-СТАЖ.1.13", "ВС.ЕФС-СЗВ-СТАЖ.1.6", "ВС.ЕФС-СЗВ-СТАЖ.1.16",
        // person 2: no subsection at all
        "ВС.ЕФС-1.1.9", "ВСЗЛ.ОП.1.1", "ВСЗЛ.ФИО.1.1",
        // report list: the register rules were removed; the employer INN is not zeros; no section is
        // counted as filled (1.1.7); then ВСЗЛ.ВК.1.1
        "ВС.ЕФС-1.1.7", "ВСЗЛ.ВК.1.1"};
    EXPECT_EQ(codesOf(results), expected);
    // Every code found its catalogue row. The test with a removed row shows the opposite case, a
    // result without a group.
    for (const auto& r : results) EXPECT_TRUE(r->info.group) << *r->info.verificationCode;
    // The renaming event's register error points at the event's registration number and names its block.
    const auto& td = *std::find_if(results.begin(), results.end(),
                                   [](const auto& r) { return r->info.verificationCode == "ВС.Б-ЕФС-СЗВ-ТД.1.1"; });
    EXPECT_EQ(td->errors->at(0).objectIds, mirt::rules::framework::ObjectIds{700});
    EXPECT_EQ(*td->errors->at(0).validationObject.meta->getLine(), report.lineOfRenamingEvent + 3);
}

// A rule whose code has no row must not be dropped: it runs, warns and reports its error with the
// default values.
TEST(Efs1Assembly, MissingCatalogueRowWarnsAndTheRuleStillReports) {
    Report report;
    auto rows = catalogueRows();
    std::erase_if(rows, [](const auto& r) { return r.verificationCode == "ВСЗЛ.ОП.1.1"; });
    auto doc = report.document(rows);
    // Starts before the run, since the rules, and with them the warnings about rows, are created
    // there.
    mirt::log::ScopedLogCapture capture;
    const auto results = run(report, *doc);
    const auto warnings = capture.messages(mirt::log::Level::WARN);
    // The rule is created once for each of the two persons, and each creation warns, even though
    // only one SNILS is wrong.
    EXPECT_EQ(
        std::count(warnings.begin(), warnings.end(), "Не найдено записи в справочнике по коду проверки ВСЗЛ.ОП.1.1"),
        2);
    const auto& snils = *std::find_if(results.begin(), results.end(),
                                      [](const auto& r) { return r->info.verificationCode == "ВСЗЛ.ОП.1.1"; });
    EXPECT_FALSE(snils->info.group);
    // Without a row there is no code to take, so the error carries 0.
    EXPECT_EQ(snils->errors->at(0).resultCode, 0);
    // Person 502 has the SNILS ending in 96; the correct one of person 501 adds no error.
    EXPECT_EQ(snils->errors->at(0).personId, 502);
}

TEST(Efs1Assembly, UsedCodesHaveCatalogueRows) {
    Report report;
    auto doc = report.document(catalogueRows());
    mirt::log::ScopedLogCapture capture;
    run(report, *doc);
    // Comparing with an empty list instead of testing for emptiness makes a failure print the
    // codes that lack a row. Only the rules this report creates are covered, so not those of its
    // optional parts.
    EXPECT_EQ(capture.messages(mirt::log::Level::WARN), std::vector<std::string>{});
}

TEST(Efs1Assembly, ContributionAmountRules) {
    // A section without period, head counts, СуммаИнв and ИсчислСтрахВзн: the rules over absent
    // parts give no result, those over the given amounts check them.
    Report report("2026-01-01", true);
    auto doc = report.document(catalogueRows());
    std::vector<std::string> oss;
    // Keeps only codes that begin with this prefix, so errors from the persons and the title page
    // do not matter here.
    for (const auto& code : codesOf(run(report, *doc)))
        if (code.rfind("ВС.ЕФС-ОСС", 0) == 0) oss.push_back(code);
    // 1.17 has no non-taxable third month: no result; 1.128 is a register rule, removed offline.
    EXPECT_EQ(oss, (std::vector<std::string>{"ВС.ЕФС-ОСС.1.3", "ВС.ЕФС-ОСС.1.9", "ВС.ЕФС-ОСС.1.12", "ВС.ЕФС-ОСС.1.16",
                                             "ВС.ЕФС-ОСС.1.24", "ВС.ЕФС-ОСС.1.27", "ВС.ЕФС-ОСС.1.55",
                                             "ВС.ЕФС-ОСС.1.117", "ВС.ЕФС-ОСС.1.116"}));
}

// The model lists the block of position 2 first while the metadata has position 1 first, so
// pairing them by list index would name the wrong lines.
TEST(Efs1Assembly, PaymentRecordNamesPairedWithTheirElementsByPosition) {
    Report report("2024-01-01", false, true);
    auto doc = report.document(catalogueRows());
    std::vector<std::int64_t> lines;
    // The same rule also reports person 2 of the report, but that error carries a person id.
    // Errors from the payment registries have none, which is how they are picked out.
    for (const auto& r : run(report, *doc))
        if (r->info.verificationCode == "ВСЗЛ.ФИО.1.1")
            for (const auto& e : *r->errors)
                if (!e.personId) lines.push_back(*e.validationObject.meta->getLine());
    // both registries number their persons 1 and 2: each error names its own block's person
    // (block of position 1: its second person; block of position 2: both)
    EXPECT_EQ(lines, (std::vector<std::int64_t>{report.dsvFioLines[1], report.dsvFioLines[2], report.dsvFioLines[3]}));
}

TEST(Efs1Assembly, EmployerWithoutInnGetsNoRuleOverIt) {
    Report report;
    // Works on a copy of the root and puts it back wrapped anew; the other parts of the report
    // stay as they were built.
    Efs1 r = *report.root;
    r.employer = make<InsurerEfs>(
        InsurerEfs{.regNum = std::string("087-000-000001"), .taxNumberGroup = make<mirt::model::TaxNumberGroup>()});
    // Has to happen before document(), which takes over the root as it is at that moment.
    report.root = make<Efs1>(r);
    auto doc = report.document(catalogueRows());
    // The tax number group is present but empty, and that alone must keep the INN rules from being
    // created: three fewer than the ten of the same report with an INN.
    doc->initValidators();
    // the registration-number rule, 1.1.1 to 1.1.3, ДСВ.1.9, 1.1.7 and 1.1.4: nothing over the INN
    EXPECT_EQ(doc->validatorCount(), 7u);
}

}  // namespace
