// A valid report through the composition root in this process, all three stages for real, with
// the validation pool held to one thread and let grow to sixteen: the protocols are the same
// apart from ids and times.

#include "support/InProcessCheck.h"
#include "app/ProtocolReading.h"
#include "support/BuildPaths.h"
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using e2e::check;
using e2e::CheckRun;
using e2e::withoutIdsAndTimes;
using mirt::testing::between;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

const fs::path kFixtures = mirt::testing::fixturesDir() / "efs1-2026";

// The fixture with its persons repeated `times` times: several batches of persons.
std::string repeatedPersons(int times) {
    const std::string report = slurp(kFixtures / "valid-report.xml");
    const std::size_t from = report.find("<ЗЛ>");
    const std::size_t to = report.rfind("</ЗЛ>", report.find("<ДНП>")) + std::string("</ЗЛ>").size();
    std::string out = report.substr(0, from);
    for (int i = 0; i < times; ++i) out += report.substr(from, to - from) + "\n      ";
    return out + report.substr(to);
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
    return n;
}

// Persons read, rules run in batches of ten on the pool, results merged in batch order: the
// repeated report has each finding of the valid one once per copy of its persons.
TEST(CheckRoadEndToEnd, ValidReportGivesTheSameProtocolWithOneAndSixteenValidationThreads) {
    TempDir dir("e2e");
    writeFile(dir / "many.xml", repeatedPersons(30));
    // the section's tariff findings once, those of the persons once per copy
    using Findings = std::vector<mirt::testing::ProtocolCheck>;
    Findings findings = {{"ВС.ЕФС-ОСС.1.60", "30"},      {"ВС.ЕФС-ОСС.1.64", "30"},      {"ВС.ЕФС-СЗВ-СТАЖ.1.18", "30"},
                         {"ВС.ЕФС-СЗВ-СТАЖ.1.22", "30"}, {"ВС.ЕФС-СЗВ-СТАЖ.1.23", "30"}, {"ВС.ЕФС-СЗВ-СТАЖ.1.5", "30"},
                         {"ВС.ЕФС-СЗВ-СТАЖ.1.6", "20"},  {"ВС.ЕФС-СЗВ-СТАЖ.1.7", "30"},  {"ВС.ЕФС-СЗВ-ТД.1.23", "30"},
                         {"ВС.ЕФС-СЗВ-ТД.1.26", "30"},   {"ВС.ЕФС-СЗВ-ТД.1.3", "30"},    {"ВС.ЕФС-СЗПГос.1.11", "30"},
                         {"ВС.ЕФС-СЗПГос.1.13", "30"},   {"ВС.ЕФС-СЗПГос.1.22", "30"},   {"ВС.ЕФС-СЗПГос.1.6", "30"},
                         {"ВСЗЛ.ВЛ.1.2", "30"},          {"ВСЗЛ.ВЧ.1.3", "30"},          {"ВСЗЛ.ОП.1.1", "30"}};
    // every copy repeats the insurance numbers: one duplicate error per person, across batches;
    // and the UUIDs of the three events: every one of their 90 occurrences is reported
    // the employer-for-whom states no ОКОГУ: one ВС.Б-ЕНСИ.1.2 error per public-service block
    findings.insert(findings.begin(), {"ВС.Б-ЕНСИ.1.2", "30"});
    Findings repeated = findings;
    repeated.insert(repeated.begin() + 9, {"ВС.ЕФС-СЗВ-ТД.1.10", "30"});
    repeated.insert(repeated.begin() + 1, {"ВС.ЕФС-1.1.5", "30"});
    const struct {
        const char* name;
        fs::path input;
        const char* persons;
        std::size_t batches;
        std::size_t errors;
        const Findings& failed;
        const char* groups;
    } cases[] = {
        {"valid report", kFixtures / "valid-report.xml", "2", 1, 12 + 4 + 4 + 1, findings, "8"},
        {"its persons thirty times over", dir / "many.xml", "60", 6, 360 + 90 + 60 + 120 + 4 + 30, repeated, "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CheckRun one = check(c.input, 1, dir.path());
        const CheckRun sixteen = check(c.input, 16, dir.path());
        for (const CheckRun* run : {&one, &sixteen}) {
            ASSERT_EQ(run->exitCode, 0) << run->log;
            EXPECT_EQ(run->log.find("ERROR"), std::string::npos) << run->log;
            EXPECT_NE(run->log.find(std::string(", completed=true, validationGroupsCount=") + c.groups + ", "),
                      std::string::npos);
            EXPECT_EQ(count(run->log, "Загружен батч ЗЛ из памяти"), c.batches);
            EXPECT_EQ(between(run->protocol, "<КоличествоЗЛ>", "</КоличествоЗЛ>"), c.persons);
            EXPECT_EQ(mirt::testing::failedChecksOf(run->protocol), c.failed);
            EXPECT_EQ(count(run->protocol, "<УПП:Ошибка>"), c.errors);
            EXPECT_EQ(between(run->protocol, "<РезультатПроверки>", "</РезультатПроверки>"),
                      "Документ принят частично");
        }
        EXPECT_EQ(withoutIdsAndTimes(one.protocol), withoutIdsAndTimes(sixteen.protocol));
        EXPECT_NE(one.protocol, sixteen.protocol);  // two runs: ids and times of their own
    }
}

}  // namespace
