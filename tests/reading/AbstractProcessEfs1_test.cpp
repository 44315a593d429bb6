/*
 * Checks the run that reads an ЕФС-1 document into a report: what it stores, batches, counts, logs
 * and throws. Fixture documents go through reading_test::Reader, and the dumped report is compared
 * with a golden file or with another way of reading the same bytes. Hand-made persons and payment
 * records go through FakeReading and runFake, where RecordingPort recovers the batches from
 * captured log lines. The later tests run a schema check beside the reads, by processEfs1File
 * alone or with work begun by startEfs1File, and expect the outcome of a plain read.
 */
#include "reading/AbstractProcessEfs1.h"
#include "support/BuildPaths.h"

#include "values/XsdDocumentException.h"
#include "log/Logger.h"
#include "report/records/SavePersonCountRequestDto.h"
#include "reading/ReadingTestSupport.h"
#include "app/MirtEfs1XmlConfiguration.h"
#include "support/TimeBound.h"
#include "xml/XmlDocumentUnmarshalException.h"

#include <gtest/gtest.h>

#include <regex>

#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

using namespace mirt::report::records;
using mirt::formats::DocumentFormat;
using mirt::formats::FormatReading;
using mirt::reading::AbstractProcessEfs1;
using mirt::reading::ReadingLimits;

std::filesystem::path goldenPath(const std::string& name) {
    return mirt::testing::sourceDir() / "tests/golden/reading" / (name + ".txt");
}

// The stored records of each 2026-01-01 fixture against its golden file (MIRT_UPDATE_GOLDEN=1
// rewrites them). Batch sizes change only how records are handed over, never what is stored.
TEST(AbstractProcessEfs1, StoredRecordsMatchGoldenFiles) {
    for (const char* name : {"valid-report", "minimal-report", "signed-report"}) {
        SCOPED_TRACE(name);
        const std::string document = reading_test::fixture(std::string(name) + ".xml");
        std::vector<std::string> dumps;
        // The default limits, batches of one, and uneven small sizes that leave incomplete last
        // batches. A record lost or doubled at a batch border would make the dumps differ.
        for (ReadingLimits limits : {ReadingLimits{}, ReadingLimits{1, 1, 1}, ReadingLimits{2, 7, 3}}) {
            reading_test::Reader reader(limits);
            reader.run.read(DocumentFormat::FORMAT_2026_01_01, document, "process-1", std::string(name) + ".xml");
            dumps.push_back(reading_test::dump(reader.report));
        }
        EXPECT_EQ(dumps[0], dumps[1]);
        EXPECT_EQ(dumps[0], dumps[2]);
        // In update mode the file is written from the run with default limits and the comparison
        // with it is skipped; the comparisons between the limits above still apply. Binary mode
        // keeps line ends as dumped.
        if (std::getenv("MIRT_UPDATE_GOLDEN")) {
            std::ofstream(goldenPath(name), std::ios::binary) << dumps[0];
            continue;
        }
        EXPECT_EQ(dumps[0], mirt::testing::slurp(goldenPath(name)));
    }
}

TEST(AbstractProcessEfs1, SameStoreFromConcurrentRuns) {
    const std::string document = reading_test::fixture("valid-report.xml");
    // Sized before the threads start: each thread writes only its own element, so the vector needs
    // no lock and must not grow meanwhile.
    std::vector<std::string> dumps(4);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < dumps.size(); ++i)
        threads.emplace_back([&, i] {
            reading_test::Reader reader;
            reader.run.read(DocumentFormat::FORMAT_2026_01_01, document, "p", "valid-report.xml");
            dumps[i] = reading_test::dump(reader.report);
        });
    // The dumps may be read only after all threads have joined. Each thread had a reader of its
    // own, so a difference would point to state shared between runs.
    for (auto& t : threads) t.join();
    for (const auto& d : dumps) EXPECT_EQ(d, dumps[0]);
}

TEST(AbstractProcessEfs1, HeaderOfTheValidReport) {
    reading_test::Reader reader;
    const auto id = reader.run.read(DocumentFormat::FORMAT_2026_01_01, reading_test::fixture("valid-report.xml"),
                                    "process-1", "in/valid-report.xml");
    const auto report = reader.read();
    ASSERT_TRUE(report && report->efs1Dto);
    const Efs1Dto& h = *report->efs1Dto;
    EXPECT_EQ(h.id, id);
    EXPECT_EQ(h.formatVersion, "2026-01-01");
    // The file name argument is kept as passed, with its directory part.
    EXPECT_EQ(h.currentDocumentUuid, "in/valid-report.xml");
    EXPECT_EQ(h.regNumberOfAppeal, "mirt-offline");
    EXPECT_EQ(h.employerRegNumber, "087001000001");
    EXPECT_EQ(h.documentSection, "п.1.2 СТАЖ, п.1.1 ТД, п.3 ДСВ-3, п.1.3 БЮДЖ, п.2 ДНП, р.2 ОСС");
    EXPECT_EQ(h.isOssExists, true);
    EXPECT_EQ(h.isDsv3Exists, true);
    EXPECT_EQ(h.tlkStatus, 2);
    EXPECT_EQ(report->persons.size(), 2u);
    EXPECT_EQ(report->dsvList.size(), 2u);
    EXPECT_EQ(report->dnpBasisList.size(), 2u);
    EXPECT_FALSE(report->metaDataList->empty());
}

TEST(AbstractProcessEfs1, EveryFormatIsReadAndBrokenDocumentsFail) {
    reading_test::Reader reader;
    // every format is read; a root of another format is a document its reader cannot bind
    for (DocumentFormat format : mirt::formats::kDocumentFormats)
        EXPECT_NE(mirt::reading::formatReadingFor(format), nullptr);
    mirt::log::ScopedLogCapture capture;
    // Well-formed, but with a root the format doesn't know; the next document has the right root
    // name and isn't well-formed. Both must end in the same exception type.
    EXPECT_THROW(reader.run.read(DocumentFormat::FORMAT_2022_09_22, "<a/>", "p", "f"),
                 mirt::xml::XmlDocumentUnmarshalException);
    EXPECT_THROW(reader.run.read(DocumentFormat::FORMAT_2026_01_01, "<ЭДКДЛ><a></ЭДКДЛ>", "p", "f"),
                 mirt::xml::XmlDocumentUnmarshalException);
    EXPECT_FALSE(reader.read()) << "nothing stored";
}

// ---- the run over hand-made blocks ---------------------------------------------------------

struct FakePerson {
    // Empty stands for a person without a number, which the unique count treats as a value of its
    // own.
    std::optional<std::string> snils;
    // Above zero the person gets one СТАЖ entry holding this many periods; zero gives no entry at
    // all.
    int periods = 0;
    bool td = false;
    // Used only when td is set, because the event is put inside the szvtd part.
    std::optional<int> eventType;
    bool szpgos = false;
};

// A reading that ignores the document text and hands over what the test put into its public lists.
// This lets the counting and batching of the run be tested with exact numbers and no XML. Persons
// and payment records are delivered through the callbacks in list order.
class FakeReading : public FormatReading {
public:
    std::vector<FakePerson> persons;
    std::vector<std::vector<std::optional<std::string>>> registries;  // one per payment record
    bool dnp = false;
    bool oss = false;

    std::string_view formatVersion() const override { return "test"; }
    std::unique_ptr<mirt::formats::ReadRoot> readRoot(std::string_view) const override {
        // The flags are copied into the root, so it doesn't depend on the FakeReading that made
        // it.
        struct Root : mirt::formats::ReadRoot {
            bool dnp, oss;
            Efs1Dto toAggregateDto(const mirt::formats::HeaderArguments& a) const override {
                Efs1Dto h;
                h.processId = a.processId;
                // Whether dnp is present is all the header tells here; readDnpBases below delivers
                // no bases in any case.
                if (dnp) h.dnp = mirt::report::records::DnpDto{};
                return h;
            }
            bool hasOss() const override { return oss; }
            mirt::report::records::OssDto toOss() const override { return {}; }
        };
        auto root = std::make_unique<Root>();
        root->dnp = dnp;
        root->oss = oss;
        return root;
    }
    void readPersons(std::string_view,
                     const std::function<void(mirt::report::records::PersonDto&&)>& on) const override {
        for (const FakePerson& f : persons) {
            mirt::report::records::PersonDto p;
            p.personSnils = f.snils;
            if (f.periods) {
                mirt::report::records::SzvStajDto staj;
                // Creates that many default periods. Only their number matters, as it weighs in
                // when a batch is closed.
                staj.experiencePeriods = std::vector<mirt::report::records::SzvstajExperiencePeriodDto>(f.periods);
                p.szvstajs = std::vector{staj};
            }
            if (f.td) {
                p.szvtd = mirt::report::records::SzvTdDto{};
                if (f.eventType) {
                    mirt::report::records::WorkActivityDto event;
                    event.eventType = *f.eventType;
                    p.szvtd->workActivityList = std::vector{event};
                }
            }
            if (f.szpgos) p.szpgoses = std::vector<mirt::report::records::SzpGosDto>(1);
            // Each section present counts as one valid section, whatever it holds. The run adds
            // these up, so three persons with td give numberTdSections 3.
            p.numberTdValidSections = f.td ? 1 : 0;
            p.numberStajValidSections = f.periods ? 1 : 0;
            p.numberSzpgosValidSections = f.szpgos ? 1 : 0;
            on(std::move(p));
        }
    }
    void readPaymentRecords(
        std::string_view, const std::function<void(mirt::report::records::DsvDto&&)>& onRecord,
        const std::function<void(mirt::report::records::DsvRegistryDto&&)>& onPerson) const override {
        std::int32_t position = 0;
        for (const auto& registry : registries) {
            mirt::report::records::DsvDto record;
            // Positions start at 1 and follow the order of the registries, so the second record
            // has position 2.
            record.position = ++position;
            // The record goes first and its registry persons after it: onPerson gets no record id,
            // so order alone ties a person to its record.
            onRecord(std::move(record));
            for (const auto& snils : registry) onPerson(mirt::report::records::DsvRegistryDto{.dsvPersonSnils = snils});
        }
    }
    void readDnpBases(std::string_view,
                      const std::function<void(mirt::report::records::BasisDnpDto&&)>&) const override {}
};

// A run of a fake reading into a report, with what the run told of it: the person batches and
// the registry batches (payment record id, size) its report lines name.
struct RecordingPort {
    // A port has its own id source, which is why the tests can expect id 1 for the header and ids
    // 1 and 2 for the first payment records.
    mirt::report::ReportIds ids;
    mirt::report::Report report;
    std::vector<std::size_t> personBatches;
    std::vector<std::pair<std::int64_t, std::size_t>> registryBatches;
    std::vector<mirt::report::records::DsvDto> dsv;
    std::optional<SavePersonCountRequestDto> counts;
    Efs1Dto completion;

    // Fills the recorded fields from the events of a finished run. The report holds its lists
    // already joined, so batch sizes can be learnt only from the log messages of one logger. Call
    // it once for each run, since the batch lists are appended to and not cleared.
    void take(const std::vector<mirt::log::ScopedLogCapture::Event>& events) {
        for (const auto& e : events) {
            if (e.loggerName != "mirt.offline.InMemoryEfs1AggregatePort") continue;
            std::smatch m;
            static const std::regex persons("Сохранены ЗЛ в памяти: efs1Id=\\d+, count=(\\d+)");
            static const std::regex registry("Сохранены ЗЛ ДСВ в памяти: dsvId=(\\d+), count=(\\d+)");
            // The whole message must match, so a change in the wording of these log lines empties
            // the batch lists and fails the batch tests.
            if (std::regex_match(e.message, m, persons))
                personBatches.push_back(std::stoul(m[1]));
            else if (std::regex_match(e.message, m, registry))
                registryBatches.emplace_back(std::stoll(m[1]), std::stoul(m[2]));
        }
        // After a run that stored no header the batches found so far stay available, counts stays
        // empty and completion keeps its defaults. Tests therefore check counts before they use
        // it, or know that the run succeeded.
        if (!report.efs1Dto) return;
        completion = *report.efs1Dto;
        dsv = report.dsvList;
        counts = SavePersonCountRequestDto{.efs1Id = completion.id,
                                           .personCount = completion.personsCount,
                                           .quantityPersonTd = completion.quantityPersonTd,
                                           .quantityPersonStaj = completion.quantityPersonStaj,
                                           .quantityPersonSzpgos = completion.quantityPersonSzpgos,
                                           .numberTdSections = completion.numberTdSections,
                                           .numberStajSections = completion.numberStajSections,
                                           .numberSzpgosSections = completion.numberSzpgosSections};
    }
};

// Runs a fake reading over a minimal document and returns the filled port. The persons and payment
// records come from the fake alone, and the time source is fixed.
std::unique_ptr<RecordingPort> runFake(const FakeReading& reading, ReadingLimits limits = {}) {
    xml_test::ensureXerces();
    auto port = std::make_unique<RecordingPort>();
    // Opened before the run and read after it, since batches are known only from lines logged in
    // between.
    mirt::log::ScopedLogCapture capture;
    AbstractProcessEfs1 run(reading_test::pathTable(), limits, port->ids, reading_test::fixedNow);
    run.read(reading, "<x/>", "p", "f", port->report);
    port->take(capture.events());
    return port;
}

TEST(AbstractProcessEfs1, PersonBatches) {
    // A batch closes at 200 persons by default, so 450 give 200, 200 and 50, while 400 leave no
    // empty third batch. Periods close a batch as well: with 300 for each person it ends after two
    // persons, at 600 periods, so five persons give 2, 2 and 1. No persons give no batch.
    struct Case {
        const char* name;
        std::size_t persons;
        int periods;
        ReadingLimits limits;
        std::vector<std::size_t> batches;
    } cases[] = {
        {"450 by 200", 450, 0, {}, {200, 200, 50}},
        {"exactly the limit", 400, 0, {}, {200, 200}},
        {"300 periods each", 5, 300, {}, {2, 2, 1}},
        {"limit of one", 3, 0, {1, 2500, 600}, {1, 1, 1}},
        {"no persons", 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeReading reading;
        for (std::size_t i = 0; i < c.persons; ++i) reading.persons.push_back({std::to_string(i), c.periods});
        const auto port = runFake(reading, c.limits);
        EXPECT_EQ(port->personBatches, c.batches);
        ASSERT_TRUE(port->counts);
        EXPECT_EQ(port->counts->personCount, static_cast<std::int32_t>(c.persons));
        EXPECT_EQ(port->counts->efs1Id, 1);
    }
}

TEST(AbstractProcessEfs1, PersonCountersAndSections) {
    FakeReading reading;
    // The fields are number, periods, td, event type and szpgos. All three persons have td, which
    // gives 3. Only the first has periods, and its two periods still count as one person with
    // СТАЖ. Only the second has szpgos.
    reading.persons = {{"1", 2, true, std::nullopt, false}, {"2", 0, true, 10, true}, {"3", 0, true, 1, false}};
    const auto port = runFake(reading);
    EXPECT_EQ(port->counts->quantityPersonTd, 3);
    EXPECT_EQ(port->counts->quantityPersonStaj, 1);
    EXPECT_EQ(port->counts->quantityPersonSzpgos, 1);
    EXPECT_EQ(port->counts->numberTdSections, 3);
    EXPECT_EQ(port->completion.documentSection, "п.1.2 СТАЖ, п.1.1 ТД, п.1.1 ГПД, п.1.3 БЮДЖ");
}

// СТАЖ and ТД come first and ДНП and ОСС last, in whatever order they were added. ГПД and БЮДЖ
// keep the order of their adding relative to each other: БЮДЖ, ГПД, СТАЖ becomes "СТАЖ, БЮДЖ,
// ГПД", and the last row shows the opposite pair.
TEST(AbstractProcessEfs1, DocumentSectionOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> added;
        const char* joined;
    } cases[] = {
        {"none", {}, ""},
        {"fixed ones reordered",
         {"р.2 ОСС", "п.2 ДНП", "п.3 ДСВ-3", "п.1.1 ТД", "п.1.2 СТАЖ"},
         "п.1.2 СТАЖ, п.1.1 ТД, п.3 ДСВ-3, п.2 ДНП, р.2 ОСС"},
        {"budget before civil", {"п.1.3 БЮДЖ", "п.1.1 ГПД", "п.1.2 СТАЖ"}, "п.1.2 СТАЖ, п.1.3 БЮДЖ, п.1.1 ГПД"},
        {"civil before budget", {"п.2 ДНП", "п.1.1 ГПД", "п.1.3 БЮДЖ"}, "п.1.1 ГПД, п.1.3 БЮДЖ, п.2 ДНП"},
    };
    for (const Case& c : cases) EXPECT_EQ(AbstractProcessEfs1::joinSections(c.added), c.joined) << c.name;
}

// Persons and payment registries count into one set of numbers. In the second row 1, 1, 2 and 2,
// 3, 3, 1 leave the numbers 1, 2 and 3. In the third row the three absent numbers make one entry,
// and "1" makes the other.
TEST(AbstractProcessEfs1, UniquePersonCount) {
    struct Case {
        const char* name;
        std::vector<std::optional<std::string>> persons;
        std::vector<std::vector<std::optional<std::string>>> registries;
        std::int32_t unique;
    } cases[] = {
        {"empty report", {}, {}, 0},
        {"duplicates across persons and registries", {"1", "1", "2"}, {{"2", "3"}, {"3", "1"}}, 3},
        {"absent numbers count once", {std::nullopt, std::nullopt, "1"}, {{std::nullopt}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeReading reading;
        for (const auto& s : c.persons) reading.persons.push_back({s});
        reading.registries = c.registries;
        EXPECT_EQ(runFake(reading)->completion.uniquePersonCount, c.unique);
    }
}

TEST(AbstractProcessEfs1, PaymentRecordsAndTheirRegistryBatches) {
    // Without payment records the flags must be set to false and not left unset, and no section is
    // named.
    FakeReading none;
    const auto empty = runFake(none);
    EXPECT_TRUE(empty->dsv.empty());
    EXPECT_EQ(empty->completion.isDsv3Exists, false);
    EXPECT_EQ(empty->completion.documentSection, "");
    EXPECT_EQ(empty->completion.isOssExists, false);

    FakeReading two;
    // Registries of 450, 200 and no persons. A batch never spans two records: the first gives 200,
    // 200 and 50, the second starts afresh with 200, and the empty third is stored as a record but
    // gives no batch.
    two.registries = {
        std::vector<std::optional<std::string>>(450, "x"), std::vector<std::optional<std::string>>(200, "y"), {}};
    const auto port = runFake(two);
    ASSERT_EQ(port->dsv.size(), 3u);
    EXPECT_EQ(port->dsv[1].position, 2);
    const std::vector<std::pair<std::int64_t, std::size_t>> expected = {{1, 200}, {1, 200}, {1, 50}, {2, 200}};
    EXPECT_EQ(port->registryBatches, expected);
    EXPECT_EQ(port->completion.isDsv3Exists, true);
    EXPECT_EQ(port->completion.documentSection, "п.3 ДСВ-3");
}

TEST(AbstractProcessEfs1, LogLinesOfTheRun) {
    // runFake opens a capture of its own inside this one, so the test relies on the outer capture
    // receiving the lines as well.
    mirt::log::ScopedLogCapture capture;
    FakeReading reading;
    reading.persons = {{"1"}};
    reading.dnp = true;
    runFake(reading);
    std::vector<std::string> messages;
    for (const auto& e : capture.events())
        if (e.loggerName == "efs1.xml.engine.process.parsingByFormat.AbstractProcessEfs1")
            messages.push_back(e.message);
    // The full list in order, for one logger only. The header is created before the persons are
    // read, and the metadata comes last. The flag for ДНП adds no line, since the fake delivers no
    // bases.
    const std::vector<std::string> expected = {
        "До вызова метода createEfs1",
        "После вызова метода createEfs1",
        "Начали процесс парсинга ЗЛ",
        "Добавили задачу на сохранение ЗЛ: efs1Id=1, count=1",
        "Завершили процесс парсинга ЗЛ",
        "Начат процесс сохранения метадаты",
        "Метаданные для ЕФС-1 с id=1 сохранены",
        "Завершен процесс сохранения метадаты",
    };
    EXPECT_EQ(messages, expected);
}

}  // namespace

namespace {

TEST(AbstractProcessEfs1, ReadingFailuresCarryTheirReadersMessages) {
    xml_test::ensureXerces();
    const auto& reading = *mirt::reading::formatReadingFor(DocumentFormat::FORMAT_2026_01_01);
    // Each of the three documents has an unclosed element inside a different block: a person, a
    // registry person and a basis. The four reads can then be checked for the message each gives
    // in its own place.
    const std::string brokenPerson = "<ЭДКДЛ><ЕФС-1><СЗВ><ЗЛ><a></ЗЛ></СЗВ></ЕФС-1></ЭДКДЛ>";
    const std::string brokenRegistry =
        "<ЭДКДЛ><ЕФС-1><СЗВ><ДСВ><РеестрДСВ><ЗЛ><a></ЗЛ></РеестрДСВ></ДСВ></СЗВ></ЕФС-1></ЭДКДЛ>";
    const std::string brokenBasis =
        "<ЭДКДЛ><ЕФС-1><СЗВ><ДНП><ОснованиеДНП><a></ОснованиеДНП></ДНП></СЗВ></ЕФС-1></ЭДКДЛ>";
    // Catches only the unmarshalling exception, so a failure of another type escapes and fails the
    // test instead of being taken for a message.
    auto message = [](auto&& f) -> std::string {
        try {
            f();
        } catch (const mirt::xml::XmlDocumentUnmarshalException& e) {
            return e.what();
        }
        return "no failure";
    };
    EXPECT_EQ(message([&] { reading.readRoot(brokenPerson); }), "Ошибка преобразования документа в объект");
    EXPECT_EQ(message([&] { reading.readPersons(brokenPerson, [](auto&&) {}); }),
              "Ошибка преобразования блока в xml документе в объект");
    EXPECT_EQ(message([&] {
                  reading.readPaymentRecords(
                      brokenRegistry, [](auto&&) {}, [](auto&&) {});
              }),
              "Ошибка преобразования элемента xml в объект");
    EXPECT_EQ(message([&] { reading.readDnpBases(brokenBasis, [](auto&&) {}); }),
              "Ошибка преобразования ЗЛ в xml документе в объект");

    // One parse for all four reads: each ends in the failure it ends in alone, the others read on.
    const std::string badPersonValue =
        "<ЭДКДЛ xmlns=\"http://efs1.invalid/ЕФС-1/2026-01-01\" xmlns:УТ=\"http://efs1.invalid/УТ/2025-01-01\">"
        "<ЕФС-1><СЗВ><ЗЛ><УТ:ДатаРождения>вчера</УТ:ДатаРождения></ЗЛ></СЗВ></ЕФС-1></ЭДКДЛ>";
    // An unreadable person, then a readable one, then a basis in well-formed XML. The persons read
    // ends at the first person, yet the basis must still be delivered from the same parse.
    const std::string badPersonBeforeBases =
        "<ЭДКДЛ xmlns=\"http://efs1.invalid/ЕФС-1/2026-01-01\" xmlns:УТ=\"http://efs1.invalid/УТ/2025-01-01\">"
        "<ЕФС-1><СЗВ><ЗЛ><УТ:ДатаРождения>вчера</УТ:ДатаРождения></ЗЛ><ЗЛ/>"
        "<ДНП><ОснованиеДНП/></ДНП></СЗВ></ЕФС-1></ЭДКДЛ>";
    // Turns a stored failure into its message, or "none", so that it can be compared with the text
    // solo returns below.
    auto shown = [](const std::exception_ptr& failure) -> std::string {
        if (!failure) return "none";
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            return e.what();
        }
    };
    for (const std::string* document :
         {&brokenPerson, &brokenRegistry, &brokenBasis, &badPersonValue, &badPersonBeforeBases}) {
        SCOPED_TRACE(*document);
        int persons = 0, bases = 0, soloPersons = 0, soloBases = 0;
        bool rootHandedOver = false;
        // Reports failures in a result with one slot for each read and doesn't throw them, which
        // lets one read fail while the others go on in the same parse.
        const mirt::formats::OneParseFailures failures =
            reading.readInOneParse(*document,
                                   {.onRoot = [&](auto&&) { rootHandedOver = true; },
                                    .onPerson = [&](auto&&) { ++persons; },
                                    .onRecord = [](auto&&) {},
                                    .onRegistryPerson = [](auto&&) {},
                                    .onBasis = [&](auto&&) { ++bases; }},
                                   {});
        // Runs a read by itself and returns the message it throws. This is the reference each slot
        // of the shared parse is compared with.
        auto solo = [](auto&& f) -> std::string {
            try {
                f();
            } catch (const std::exception& e) {
                return e.what();
            }
            return "none";
        };
        EXPECT_EQ(shown(failures.root), solo([&] { reading.readRoot(*document); }));
        // The root callback must be called exactly when the root slot holds no failure.
        EXPECT_EQ(rootHandedOver, !failures.root);
        EXPECT_EQ(shown(failures.persons),
                  solo([&] { reading.readPersons(*document, [&](auto&&) { ++soloPersons; }); }));
        EXPECT_EQ(shown(failures.payments), solo([&] {
                      reading.readPaymentRecords(
                          *document, [](auto&&) {}, [](auto&&) {});
                  }));
        EXPECT_EQ(shown(failures.bases), solo([&] { reading.readDnpBases(*document, [&](auto&&) { ++soloBases; }); }));
        // Counts what was handed over before a failure too, so the shared parse must stop
        // delivering at the same record as the single read.
        EXPECT_EQ(persons, soloPersons);
        EXPECT_EQ(bases, soloBases);
    }

    mirt::log::ScopedLogCapture capture;
    RecordingPort port;
    AbstractProcessEfs1 run(reading_test::pathTable(), {}, port.ids, reading_test::fixedNow);
    // The same failure through the whole run: the exception reaches the caller, one error line is
    // logged, and no batch appears because the only person was unreadable.
    EXPECT_THROW(run.read(reading, badPersonValue, "p", "f", port.report), mirt::xml::XmlDocumentUnmarshalException);
    EXPECT_EQ(capture.messages(mirt::log::Level::ERROR),
              std::vector<std::string>{"Ошибка преобразования данных документа по ЗЛ"});
    port.take(capture.events());
    EXPECT_TRUE(port.personBatches.empty());
}

}  // namespace

namespace {

TEST(AbstractProcessEfs1, ReportFailingItsSchemaStoresNothing) {
    // Throws a plain runtime_error, which the run must turn into XsdDocumentException.
    struct Refusing : mirt::xml::XmlValidationService {
        void validate(std::string_view) const override { throw std::runtime_error("cvc-pattern-valid"); }
    } refusing;
    reading_test::Reader reader;
    try {
        reader.run.processEfs1File(refusing, DocumentFormat::FORMAT_2026_01_01,
                                   reading_test::fixture("valid-report.xml"), "42", "f.xml");
        FAIL() << "no failure";
    } catch (const mirt::values::XsdDocumentException& e) {
        // The message names the process id passed in and not the text of the check's own failure.
        EXPECT_STREQ(e.what(), "Документ c process_id=42 содержит ошибки в XSD схеме.");
    }
    EXPECT_FALSE(reader.read());

    struct Accepting : mirt::xml::XmlValidationService {
        void validate(std::string_view) const override {}
    } accepting;
    // The same reader is used after the refusal and still gets id 1, so a refused report must not
    // use up an id.
    EXPECT_EQ(reader.run.processEfs1File(accepting, DocumentFormat::FORMAT_2026_01_01,
                                         reading_test::fixture("minimal-report.xml"), "42", "f.xml"),
              1);
}

}  // namespace

namespace {

struct AcceptingCheck : mirt::xml::XmlValidationService {
    void validate(std::string_view) const override {}
};

// Refuses whatever it's given, so a test can combine a failing check with any document, readable
// or broken.
struct RefusingCheck : mirt::xml::XmlValidationService {
    void validate(std::string_view) const override { throw std::runtime_error("cvc-complex-type"); }
};

// The passes read while the schema check runs: the store ends as after a plain read, for every
// batch size, and the check's failure wins over a reading failure of the same report.
TEST(AbstractProcessEfs1, SchemaCheckedRunStoresWhatAPlainReadStores) {
    for (const char* name : {"valid-report", "minimal-report", "signed-report"}) {
        SCOPED_TRACE(name);
        const std::string document = reading_test::fixture(std::string(name) + ".xml");
        for (ReadingLimits limits : {ReadingLimits{}, ReadingLimits{1, 1, 1}, ReadingLimits{2, 7, 3}}) {
            // Separate readers, so each store starts empty and the dumps can be compared in full.
            reading_test::Reader plain(limits), checked(limits);
            plain.run.read(DocumentFormat::FORMAT_2026_01_01, document, "p", "f.xml");
            checked.run.processEfs1File(AcceptingCheck{}, DocumentFormat::FORMAT_2026_01_01, document, "p", "f.xml");
            EXPECT_EQ(reading_test::dump(checked.report), reading_test::dump(plain.report));
            // the check and the reads begun before the format was confirmed
            reading_test::Reader begun(limits);
            const AcceptingCheck accepting;
            // The last argument is evaluated before the call, so the check and the reads are
            // already begun when processEfs1File starts. The result must be the same as without
            // that argument.
            begun.run.processEfs1File(accepting, DocumentFormat::FORMAT_2026_01_01, document, "p", "f.xml",
                                      begun.run.startEfs1File(accepting, DocumentFormat::FORMAT_2026_01_01, document));
            EXPECT_EQ(reading_test::dump(begun.report), reading_test::dump(plain.report));
        }
    }
    const std::string broken = "<ЭДКДЛ><a></ЭДКДЛ>";
    reading_test::Reader reader;
    // The same broken document with both checks: accepted, it fails as unreadable; refused, it
    // fails as not matching the schema, although the reading would fail as well.
    EXPECT_THROW(reader.run.processEfs1File(AcceptingCheck{}, DocumentFormat::FORMAT_2026_01_01, broken, "p", "f"),
                 mirt::xml::XmlDocumentUnmarshalException);
    EXPECT_THROW(reader.run.processEfs1File(RefusingCheck{}, DocumentFormat::FORMAT_2026_01_01, broken, "p", "f"),
                 mirt::values::XsdDocumentException);
    EXPECT_THROW(reader.run.processEfs1File(RefusingCheck{}, DocumentFormat::FORMAT_2022_09_22, broken, "p", "f"),
                 mirt::values::XsdDocumentException);
    // begun for other bytes or another format, the work is dropped and the run checks by itself
    const RefusingCheck refusing;
    const std::string valid = reading_test::fixture("valid-report.xml");
    // The first pair differs from the run in the bytes, the second in the format. Either
    // difference alone must be enough for the begun work not to be used.
    const std::pair<DocumentFormat, const std::string*> begunFor[] = {{DocumentFormat::FORMAT_2026_01_01, &valid},
                                                                      {DocumentFormat::FORMAT_2026_06_01, &broken}};
    for (const auto& [format, bytes] : begunFor) {
        try {
            reader.run.processEfs1File(refusing, DocumentFormat::FORMAT_2026_01_01, broken, "42", "f",
                                       reader.run.startEfs1File(refusing, format, *bytes));
            // ADD_FAILURE records the failure and goes on, so the second pair is still tried.
            ADD_FAILURE() << "no failure";
        } catch (const mirt::values::XsdDocumentException& e) {
            EXPECT_STREQ(e.what(), "Документ c process_id=42 содержит ошибки в XSD схеме.");
        }
    }
    try {
        reader.run.processEfs1File(refusing, DocumentFormat::FORMAT_2026_01_01, valid, "42", "f",
                                   reader.run.startEfs1File(refusing, DocumentFormat::FORMAT_2026_01_01, valid));
        ADD_FAILURE() << "no failure";
    } catch (const mirt::values::XsdDocumentException& e) {
        EXPECT_STREQ(e.what(), "Документ c process_id=42 содержит ошибки в XSD схеме.");
    }
    // One reader went through all the failing runs above, and none of them may have left a report
    // in it.
    EXPECT_FALSE(reader.read());
    EXPECT_THROW(reader.run.processEfs1File(AcceptingCheck{}, DocumentFormat::FORMAT_2022_09_22, broken, "p", "f"),
                 mirt::xml::XmlDocumentUnmarshalException);
}

// The persons are tallied and batched as the reads' parse goes, beside the check: what is stored
// and logged, and how the run fails, is what a plain read gives, also where a person in the middle
// of the report cannot be read after some batches were stored.
TEST(AbstractProcessEfs1, PersonsBatchedBesideTheCheckMatchAPlainRead) {
    const std::string valid = reading_test::fixture("valid-report.xml");
    // its second person, after the first one
    std::string unreadableSecond = valid;
    // Finds the end of the first person and then the number of the next one, and puts a birth date
    // that is no date before it. The first person stays readable and the second fails, with the
    // document still well-formed.
    const std::size_t first = unreadableSecond.find("</ЗЛ>");
    ASSERT_NE(first, std::string::npos);
    const std::size_t second = unreadableSecond.find("<УТ:СНИЛС>", first);
    ASSERT_NE(second, std::string::npos);
    unreadableSecond.insert(second, "<УТ:ДатаРождения>вчера</УТ:ДатаРождения>");
    const std::pair<const char*, const std::string*> documents[] = {{"valid", &valid},
                                                                    {"second person unreadable", &unreadableSecond}};
    for (const auto& [name, document] : documents) {
        SCOPED_TRACE(name);
        for (ReadingLimits limits : {ReadingLimits{}, ReadingLimits{1, 1, 1}, ReadingLimits{2, 7, 3}}) {
            SCOPED_TRACE(limits.personSavedLimit);
            // Gathers the failure message, the stored records and all log lines of one run in a
            // single string, so one comparison covers all three. The dump is taken after a failure
            // as well, to show what was stored before it.
            auto outcome = [&](const std::function<void(reading_test::Reader&)>& runOf) {
                reading_test::Reader reader(limits);
                mirt::log::ScopedLogCapture capture;
                std::string out;
                try {
                    runOf(reader);
                } catch (const std::exception& e) {
                    out = std::string("failed: ") + e.what() + "\n";
                }
                out += reading_test::dump(reader.report);
                for (const std::string& line : capture.messages()) out += "\n" + line;
                return out;
            };
            const AcceptingCheck accepting;
            const std::string plain = outcome([&](reading_test::Reader& r) {
                r.run.read(DocumentFormat::FORMAT_2026_01_01, *document, "p", "f.xml");
            });
            EXPECT_EQ(outcome([&](reading_test::Reader& r) {
                          r.run.processEfs1File(accepting, DocumentFormat::FORMAT_2026_01_01, *document, "p", "f.xml");
                      }),
                      plain);
            EXPECT_EQ(outcome([&](reading_test::Reader& r) {
                          r.run.processEfs1File(
                              accepting, DocumentFormat::FORMAT_2026_01_01, *document, "p", "f.xml",
                              r.run.startEfs1File(accepting, DocumentFormat::FORMAT_2026_01_01, *document));
                      }),
                      plain);
            // a port that takes the persons only batch by batch gets the same batches
            RecordingPort plainPort, begunPort;
            // These runs write into a report passed by the caller. The two ports keep separate
            // ids, so neither run shifts the numbers of the other.
            AbstractProcessEfs1 plainRun(reading_test::pathTable(), limits, plainPort.ids, reading_test::fixedNow);
            AbstractProcessEfs1 begunRun(reading_test::pathTable(), limits, begunPort.ids, reading_test::fixedNow);
            {
                mirt::log::ScopedLogCapture capture;
                // The exception is dropped on purpose: failures were compared above, and here only
                // the batches logged before one matter.
                try {
                    plainRun.read(DocumentFormat::FORMAT_2026_01_01, *document, "p", "f.xml", plainPort.report);
                } catch (const std::exception&) {
                }
                plainPort.take(capture.events());
            }
            {
                mirt::log::ScopedLogCapture capture;
                try {
                    begunRun.processEfs1File(accepting, DocumentFormat::FORMAT_2026_01_01, *document, "p", "f.xml",
                                             begunPort.report);
                } catch (const std::exception&) {
                }
                begunPort.take(capture.events());
            }
            EXPECT_EQ(begunPort.personBatches, plainPort.personBatches);
            // With batches of one the first person is handed over before the second fails. With
            // limits of 2 or 200 the batch is still open at that moment, so no saving line may
            // appear.
            if (document == &unreadableSecond) {
                EXPECT_NE(plain.find("Ошибка преобразования данных документа по ЗЛ"), std::string::npos);
                // with batches of one the first person was stored before the failure
                EXPECT_EQ(plain.find("Добавили задачу на сохранение ЗЛ") != std::string::npos,
                          limits.personSavedLimit == 1);
            }
        }
    }
}

// The failure's message, followed by its causes' ("message: cause: ...").
std::string withCauses(const std::exception& e) {
    try {
        // This exception type keeps its cause in cause() and not as a nested exception, so it's
        // asked first. The rethrown cause lands in the handler below, which adds its message and
        // goes one level deeper: A caused by B gives "A: B".
        if (const auto* unread = dynamic_cast<const ::mirt::xml::XmlDocumentUnmarshalException*>(&e);
            unread && unread->cause())
            std::rethrow_exception(unread->cause());
        // Does nothing when the exception carries no nested one. Control then leaves the try block
        // and the plain message ends the recursion.
        std::rethrow_if_nested(e);
    } catch (const std::exception& cause) {
        return std::string(e.what()) + ": " + withCauses(cause);
    }
    return e.what();
}

// With one core the schema check's own parse feeds the reads: what is stored, or how the run
// fails and what it logs, is what the reads' own parse beside the check gives, for text with
// white space the schema's types collapse, references, CDATA and comments, for reports that
// fail the check or are not well-formed, and for a root with as many attributes or namespace
// declarations as the parsers take (the root has six declarations of its own) or very many more,
// which either road refuses in a time linear in them.
TEST(AbstractProcessEfs1, OneParseForCheckAndReadsStoresWhatTwoParsesStore) {
    xml_test::ensureXerces();
    const auto check =
        mirt::app::createValidationService(mirt::app::schemaResources(DocumentFormat::FORMAT_2026_01_01));
    const std::string valid = reading_test::fixture("valid-report.xml");
    // Applies the edits in turn, each to the first place where its text occurs. A text that isn't
    // found is reported and skipped, so a changed fixture can't silently turn a row into the plain
    // valid report.
    auto edited = [&](std::vector<std::pair<std::string, std::string>> edits) {
        std::string text = valid;
        for (const auto& [from, to] : edits) {
            const std::size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) text.replace(at, from.size(), to);
        }
        return text;
    };
    auto attribute = [](std::size_t i) { return " a" + std::to_string(i) + "=\"x\""; };
    auto declaration = [](std::size_t i) {
        return " xmlns:p" + std::to_string(i) + "=\"urn:" + std::to_string(i) + "\"";
    };
    // Puts the generated attributes right after the root's name. The root has six declarations
    // already, so 94 more make exactly 100.
    auto onTheRoot = [&](std::size_t count, const auto& attribute) {
        std::string many;
        for (std::size_t i = 0; i < count; ++i) many += attribute(i);
        return edited({{"<ЭДКДЛ ", "<ЭДКДЛ" + many + " "}});
    };
    const std::pair<const char*, std::string> documents[] = {
        {"valid", valid},
        {"minimal", reading_test::fixture("minimal-report.xml")},
        {"signed", reading_test::fixture("signed-report.xml")},
        {"white space, references, CDATA, comments",
         edited({{"<ВС:Дата>2025-02-03</ВС:Дата>", "<ВС:Дата>\n  2025-02-03\t</ВС:Дата>"},
                 {"<УТ:ДатаРождения>1985-04-12<", "<УТ:ДатаРождения> 1985-04-12 <"},
                 {"<ВС:Должность>Инженер-программист<", "<ВС:Должность>  Инженер-\t\tпрограммист  <"},
                 {"<ВС:СтруктурноеПодразделение>Отдел разработки<",
                  "<ВС:СтруктурноеПодразделение>Отдел <![CDATA[раз]]>работки &amp; <!-- c -->тестов&#x20;<"},
                 {"<СтатусЗЛ>ГРФ</СтатусЗЛ>", "<СтатусЗЛ>ГРФ</СтатусЗЛ>\r\n  <!-- c -->"}})},
        {"failing the check", edited({{"<Гражданство>643<", "<Гражданство>6x3<"}})},
        {"not well-formed", valid.substr(0, valid.size() / 2)},
        {"100 attributes on the root", onTheRoot(94, attribute)},
        {"100,000 attributes on the root", onTheRoot(100000, attribute)},
        {"100 namespace declarations on the root", onTheRoot(94, declaration)},
        {"100,000 namespace declarations on the root", onTheRoot(100000, declaration)},
    };
    // beside the valid report, checked as every document here (a few megabytes at most)
    const double plain = mirt::testing::secondsOf([&] {
        // The time for the valid report with two parses, the base of the bound for all rows below.
        reading_test::Reader reader;
        reader.run.processEfs1File(*check, DocumentFormat::FORMAT_2026_01_01, valid, "p", "f.xml",
                                   reader.run.startEfs1File(*check, DocumentFormat::FORMAT_2026_01_01, valid, false));
    });
    for (const auto& [name, document] : documents) {
        SCOPED_TRACE(name);
        // Indexed by oneParse: 0 holds the outcome of two parses, 1 that of one parse.
        std::string outcome[2];
        for (const bool oneParse : {false, true}) {
            reading_test::Reader reader;
            mirt::log::ScopedLogCapture capture;
            std::string& out = outcome[oneParse];
            const double seconds = mirt::testing::secondsOf([&] {
                try {
                    reader.run.processEfs1File(
                        *check, DocumentFormat::FORMAT_2026_01_01, document, "p", "f.xml",
                        reader.run.startEfs1File(*check, DocumentFormat::FORMAT_2026_01_01, document, oneParse));
                    // Only a successful run is dumped; a failed one leaves its message with all
                    // causes. The log lines are added in both cases.
                    out = reading_test::dump(reader.report);
                } catch (const std::exception& e) {
                    out = std::string("failed: ") + withCauses(e);
                }
            });
            // Applies to both roads and to each document, so work that grew with the square of
            // 100,000 attributes would show here.
            EXPECT_LT(seconds, mirt::testing::linearBound(plain)) << (oneParse ? "one parse" : "two parses");
            for (const std::string& line : capture.messages()) out += "\n" + line;
        }
        EXPECT_EQ(outcome[1], outcome[0]);
        const std::string_view row = name;
        // Two equal failures would satisfy the comparison above, so the rows meant to be read must
        // also be shown not to fail.
        if (row.starts_with("white") || row.starts_with("100 namespace")) {
            EXPECT_EQ(outcome[0].find("failed"), std::string::npos);
        }
        // One schema error for each added attribute: 94, with none for the root's own
        // declarations. The row must reach the check and not be stopped by the limit of 100.
        if (row.starts_with("100 attributes")) {
            EXPECT_NE(outcome[0].find("Документ не соответствует схеме: processId=p, ошибок=94"), std::string::npos);
        }
        // Covers the attribute row and the namespace row: declarations count as attributes, and
        // both are refused with the same message.
        if (row.starts_with("100,000")) {
            EXPECT_NE(outcome[0].find("Превышено допустимое число атрибутов элемента: 100"), std::string::npos);
        }
    }
}

// The positions reach the report at once, indexed and carrying its id, by the walk of the run or
// the one made beside the schema check; the batches they would have been saved in are logged.
TEST(AbstractProcessEfs1, MetadataBatchLinesAndTheHandedIndex) {
    const std::string document = reading_test::fixture("valid-report.xml");
    for (bool checked : {false, true}) {
        SCOPED_TRACE(checked ? "beside the schema check" : "plain read");
        // The second limit is the batch size for positions. At 7 the fixture gives several batches
        // and, if the total isn't a multiple, a shorter last one.
        reading_test::Reader reader(ReadingLimits{200, 7, 600});
        mirt::log::ScopedLogCapture capture;
        const std::int64_t id = checked ? reader.run.processEfs1File(
                                              AcceptingCheck{}, DocumentFormat::FORMAT_2026_01_01, document, "p", "f")
                                        : reader.run.read(DocumentFormat::FORMAT_2026_01_01, document, "p", "f");
        const auto report = reader.read();
        ASSERT_TRUE(report->metaDataList);
        const auto& positions = *report->metaDataList;
        // More than one batch is needed, or the expected lines below would not show any splitting.
        ASSERT_GT(positions.size(), 7u);
        ASSERT_TRUE(report->metaDataIndex);
        // Compares addresses: the index must refer to the list inside this report, not to a copy
        // of it.
        EXPECT_EQ(&report->metaDataIndex->positions(), &positions);
        EXPECT_EQ(report->metaDataIndex->count(), positions.size());
        for (std::uint32_t i = 0; i < positions.size(); ++i) EXPECT_EQ(positions.aggregateId(i), id);

        // One line for each full batch and one for the rest: 16 positions would give 7, 7 and 2,
        // while 14 would give only two lines.
        std::vector<std::string> expected(positions.size() / 7, "Добавили задачу на сохранение метадаты: count=7");
        if (positions.size() % 7)
            expected.push_back("Добавили задачу на сохранение метадаты: count=" + std::to_string(positions.size() % 7));
        expected.push_back("Метаданные для ЕФС-1 с id=" + std::to_string(id) + " сохранены");
        std::vector<std::string> logged;
        // Keeps the lines about metadata and drops those about persons, whose order among these
        // isn't the subject here.
        for (const auto& e : capture.events())
            if (e.message.find("метадат") != std::string::npos || e.message.find("Метаданные") == 0)
                logged.push_back(e.message);
        // Guards the calls below: front, back and the range without its first and last element
        // need at least two lines.
        ASSERT_GE(logged.size(), 2u);
        EXPECT_EQ(logged.front(), "Начат процесс сохранения метадаты");
        EXPECT_EQ(logged.back(), "Завершен процесс сохранения метадаты");
        EXPECT_EQ(std::vector<std::string>(logged.begin() + 1, logged.end() - 1), expected);
    }
}

}  // namespace
