// A valid report through the composition root in this process, all three stages for real, with
// the validation pool held to one thread and let grow to sixteen: the protocols are the same
// apart from ids and times.

#include "mirt/config/Application.h"
#include "mirt/config/TestEnvironment.h"
#include "mirt/road/ProtocolReading.h"
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <regex>

namespace {

namespace fs = std::filesystem;
using mirt::testing::between;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

const fs::path kFixtures = fs::path(MIRT_TEST_FIXTURES) / "efs1-2026";

class CollectingConsole final : public common::logging::ConsoleLineWriter {
public:
    explicit CollectingConsole(std::string& text) : text_(text) {}
    void write(std::string_view line) override {
        std::lock_guard lock(mutex_);
        text_.append(line);
    }

private:
    std::string& text_;
    std::mutex mutex_;
};

struct CheckRun {
    int exitCode;
    std::string log;  // the console lines of the debug logging configuration
    std::string protocol;
};

// One check of `input` by a freshly started program; the logging it installs is undone.
CheckRun check(const fs::path& input, unsigned validationThreads, const TempDir& dir) {
    const auto previous = common::logging::currentBackend();
    struct Restore {
        std::shared_ptr<common::logging::LogBackend> backend;
        ~Restore() { common::logging::installBackend(backend); }
    } restore{previous};
    const fs::path output = dir / ("УПП-" + std::to_string(validationThreads) + ".xml");
    CheckRun run{};
    mirt::config::Application application(
        {.arguments = {"-i", input.string(), "-o", output.string()},
         .debugLogs = true,
         .environment = mirt::config::testing::environmentOf({{"MIRT_LOG_DIR", (dir / "logs").string()}}),
         .console = std::make_unique<CollectingConsole>(run.log),
         .validationThreads = validationThreads});
    run.exitCode = application.run();
    run.protocol = slurp(output);
    return run;
}

// The protocol without what differs from run to run: its GUID, the process id it answers and
// the clock readings.
std::string withoutIdsAndTimes(const std::string& protocol) {
    static const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    static const std::regex processId("mirt-[0-9]+");
    static const std::regex time("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(\\.[0-9]+)?([+-][0-9]{2}:[0-9]{2}|Z)");
    return std::regex_replace(std::regex_replace(std::regex_replace(protocol, guid, "GUID"), processId, "PROCESS"),
                              time, "TIME");
}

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
    const std::vector<mirt::testing::ProtocolCheck> findings = {
        {"ВСЗЛ.ВЛ.1.2", "30"}, {"ВСЗЛ.ВЧ.1.3", "30"}, {"ВСЗЛ.ОП.1.1", "30"}};
    const struct {
        const char* name;
        fs::path input;
        const char* persons;
        std::size_t batches;
        std::size_t errors;
    } cases[] = {
        {"valid report", kFixtures / "valid-report.xml", "2", 1, 3},
        {"its persons thirty times over", dir / "many.xml", "60", 6, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CheckRun one = check(c.input, 1, dir);
        const CheckRun sixteen = check(c.input, 16, dir);
        for (const CheckRun* run : {&one, &sixteen}) {
            ASSERT_EQ(run->exitCode, 0) << run->log;
            EXPECT_EQ(run->log.find("ERROR"), std::string::npos) << run->log;
            EXPECT_NE(run->log.find(", completed=true, validationGroupsCount=3, "), std::string::npos);
            EXPECT_EQ(count(run->log, "Загружен батч ЗЛ из памяти"), c.batches);
            EXPECT_EQ(between(run->protocol, "<КоличествоЗЛ>", "</КоличествоЗЛ>"), c.persons);
            EXPECT_EQ(mirt::testing::failedChecksOf(run->protocol), findings);
            EXPECT_EQ(count(run->protocol, "<УПП:Ошибка>"), c.errors);
            EXPECT_EQ(between(run->protocol, "<РезультатПроверки>", "</РезультатПроверки>"), "Документ принят частично");
        }
        EXPECT_EQ(withoutIdsAndTimes(one.protocol), withoutIdsAndTimes(sixteen.protocol));
        EXPECT_NE(one.protocol, sixteen.protocol);  // two runs: ids and times of their own
    }
}

}  // namespace
