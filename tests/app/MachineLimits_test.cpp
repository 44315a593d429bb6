// The checker under the limits of an account an administrator confines it to: an address space
// that cannot hold what a check needs, a stack far below the usual. prlimit sets them in the child
// before it starts the checker.

#include "app/ProtocolReading.h"
#include "gen-report/ReportGenerator.h"
#include "support/BuildPaths.h"
#include "support/Cores.h"
#include "support/HoldingShimPreload.h"
#include "support/InProcessCheck.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mirt::testing::runChecker;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

#ifdef __linux__

using mirt::testing::CoresHeld;

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// A protocol written whole: its checks and the end of its root.
void expectWhole(const fs::path& protocol) {
    const std::string text = slurp(protocol);
    EXPECT_FALSE(mirt::testing::checksOf(text).empty()) << protocol;
    EXPECT_TRUE(text.ends_with("</ЭДКДЛ>\n")) << protocol;
}

std::string sample() { return slurp(mirt::testing::sourceDir() / "samples/valid.xml"); }

// A report of gen-report of so many persons.
std::string generated(std::size_t persons, std::uint64_t seed = 1) {
    tools::genreport::Options o;
    o.persons = persons;
    o.seed = seed;
    o.nsBase = MIRT_NS_BASE;
    return tools::genreport::generate(o);
}

// A check that cannot have the memory it needs under an address-space limit fails saying so, once,
// with exit code 2: never a signal, nothing left half written, no protocol where none could be
// made; a folder run goes on with the next report, which fits. The limits stand far from what the
// rows need either way: 1 GiB holds the start and the check of the sample on any number of cores
// (some 90 MiB here, 15 cores) and not a report of 8 GiB (a hole in the file: no room on the
// disk); 120 MiB holds the start (90 MiB with the sample's check) and not the check of 20,000
// persons, in the run's own process or in one of its own (from some 160 MiB on, on one core or on
// fifteen with the threads a limit lets a run take), which runs out wherever it does.
TEST(MachineLimits, ACheckWithoutTheMemoryItNeedsFailsSayingSo) {
#if defined(MIRT_TEST_SANITIZED)
    GTEST_SKIP() << "the sanitizers reserve terabytes of address space at start: no limit of it lets the checker run";
#else
    const struct {
        const char* name;
        const char* limit;
        bool folderRun;
        bool generated;  // a report of 20,000 persons; else of 8 GiB
    } cases[] = {
        {"a report whose bytes do not fit", "--as=1073741824", false, false},
        {"a report whose check does not fit", "--as=125829120", false, true},
        {"a folder run, a report whose check does not fit before one that does", "--as=125829120", true, true},
        {"a folder run, a report whose bytes do not fit before one that does", "--as=1073741824", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("address-space");
        const fs::path report = dir / "in/a.xml";
        fs::create_directories(dir / "out");
        if (c.generated) {
            writeFile(report, generated(20000));
        } else {
            writeFile(report, "");
            fs::resize_file(report, std::uintmax_t{8} << 30);
        }
        writeFile(dir / "in/b.xml", sample());
        const std::vector<std::string> args =
            c.folderRun ? std::vector<std::string>{"--indir", (dir / "in").string(), "--outdir", (dir / "out").string()}
                        : std::vector<std::string>{"--in", report.string(), "--out", (dir / "out/a.xml").string()};
        const auto r = runChecker(dir.path(), args, {"MIRT_LOG_DIR=" + (dir / "logs").string()}, "", 0,
                                  {"prlimit", c.limit, "--"});
        EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
        EXPECT_EQ(countOf(r.out, "недостаточно памяти"), 1u) << r.out;
        EXPECT_NE(r.out.find("ERROR - Ошибка обработки файла: " + report.string() + ": недостаточно памяти"),
                  std::string::npos)
            << r.out;
        EXPECT_EQ(r.err, "");
        if (c.folderRun) {
            EXPECT_NE(r.out.find("Batch-обработка завершена. Всего: 2, успешно: 1, с ошибками: 1"), std::string::npos)
                << r.out;
            EXPECT_EQ(namesIn(dir / "out"), std::set<std::string>{"УПП_b.xml"});
            expectWhole(dir / "out/УПП_b.xml");
        } else {
            EXPECT_TRUE(fs::is_empty(dir / "out"));
        }
    }
#endif
}

// Under a limit of the address space a run takes no more threads than the limit has room for:
// the report of 10,000 persons, whose check on fifteen cores reserves 640 MiB with a thread for
// each, is checked at 400 MiB (300 MiB suffice here).
TEST(MachineLimits, UnderAnAddressSpaceLimitARunTakesTheThreadsItHasRoomFor) {
#if defined(MIRT_TEST_SANITIZED)
    GTEST_SKIP() << "the sanitizers reserve terabytes of address space at start: no limit of it lets the checker run";
#else
    TempDir dir("threads-with-room");
    writeFile(dir / "in/a.xml", generated(10000));
    fs::create_directories(dir / "out");
    const auto r = runChecker(dir.path(), {"--in", (dir / "in/a.xml").string(), "--out", (dir / "out/a.xml").string()},
                              {"MIRT_LOG_DIR=" + (dir / "logs").string()}, "", 0, {"prlimit", "--as=419430400", "--"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    expectWhole(dir / "out/a.xml");
#endif
}

// Under a limit of the address space a run takes a thread only where it leaves the check the room
// it needs: a run that passes at a limit passes at every higher one, on one core or several, and
// the threads a higher limit lets it start never take what the check needed. The sample checks from
// some 90 MiB here and 10,000 persons from 143 MiB on any number of cores (from 240 where the
// threads took no heed of the limit).
TEST(MachineLimits, MoreAddressSpaceNeverFailsWhereLessPassed) {
#if defined(MIRT_TEST_SANITIZED)
    GTEST_SKIP() << "the sanitizers reserve terabytes of address space at start: no limit of it lets the checker run";
#else
    const std::vector<int> cpus = mirt::testing::allowedCores();
    const struct {
        const char* name;
        std::size_t persons;  // else the sample
        std::size_t cores;
        int from, to, step;  // MiB
        int passesFrom;      // at the latest
    } cases[] = {
        {"the sample on every core", 0, cpus.size(), 86, 250, 4, 110},
        {"the sample on one core", 0, 1, 86, 250, 4, 110},
        {"10,000 persons on three cores", 10000, 3, 130, 300, 10, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("more-room");
        if (c.persons) {
            writeFile(dir / "in/a.xml", generated(c.persons));
        } else {
            writeFile(dir / "in/a.xml", sample());
        }
        const CoresHeld cores(c.cores);
        std::string codes;
        int firstPass = 0;
        bool failedAfter = false;
        for (int mb = c.from; mb <= c.to; mb += c.step) {
            const auto r = runChecker(
                dir.path(), {"--in", (dir / "in/a.xml").string(), "--out", (dir / "out/").string()},
                {"MIRT_LOG_DIR=" + (dir / "logs").string()}, "", 0,
                {"taskset", "-c", cores.list(), "prlimit", "--as=" + std::to_string(std::uint64_t(mb) << 20), "--"});
            codes += " " + std::to_string(mb) + ":" + std::to_string(r.exitCode);
            EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 2) << mb << " MiB: " << r.out << r.err;
            if (r.exitCode == 0 && !firstPass) firstPass = mb;
            failedAfter = failedAfter || (firstPass && r.exitCode != 0);
        }
        EXPECT_FALSE(failedAfter) << "the exit codes by limit:" << codes;
        EXPECT_TRUE(firstPass && firstPass <= c.passesFrom) << "the exit codes by limit:" << codes;
    }
#endif
}

// A thread a limit of memory leaves no room for is said as the limit's doing: never that the system
// refused it, which a limit of threads (ulimit -u) alone makes it say. In the band where the start
// itself finds too little, the start says what the documents promise ("Ошибка запуска приложения:
// недостаточно памяти", whether its interrupt's thread or its allocations found no memory); where the
// run goes on, the cache's scheduled refresh is declined as the limit's. The sample starts from some
// 89 MiB of address space here, and checks under 100 MiB of data.
TEST(MachineLimits, AThreadTheLimitLeavesNoRoomForIsSaidAsTheLimits) {
#if defined(MIRT_TEST_SANITIZED)
    GTEST_SKIP() << "the sanitizers reserve terabytes of address space at start: no limit of it lets the checker run";
#else
    const std::string declined = "Плановое обновление кэша не будет выполняться: ";
    const struct {
        const char* name;
        const char* option;
        std::uint64_t fromKiB, toKiB, stepKiB;
        const char* limit;  // the limit as the declined thread's line names it
        bool passes;        // at the top of the range at least
    } cases[] = {
        {"the address space about the start's floor", "--as=", 86 << 10, 97 << 10, 256,
         "предел адресного пространства процесса (ulimit -v) не оставляет места для нового потока", false},
        {"the address space at 150 MiB", "--as=", 150 << 10, 150 << 10, 1,
         "предел адресного пространства процесса (ulimit -v) не оставляет места для нового потока", true},
        {"the data at 100 MiB", "--data=", 100 << 10, 100 << 10, 1,
         "предел памяти данных процесса (ulimit -d) не оставляет места для нового потока", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("declined-thread");
        writeFile(dir / "in/a.xml", sample());
        int passed = 0;
        for (std::uint64_t kib = c.fromKiB; kib <= c.toKiB; kib += c.stepKiB) {
            SCOPED_TRACE(std::to_string(kib) + " KiB");
            const auto r =
                runChecker(dir.path(), {"--in", (dir / "in/a.xml").string(), "--out", (dir / "out/").string()},
                           {"MIRT_LOG_DIR=" + (dir / "logs").string()}, "", 0,
                           {"prlimit", c.option + std::to_string(kib << 10), "--"});
            EXPECT_EQ(r.out.find("система не дает"), std::string::npos) << r.out;
            if (r.exitCode == 0) {
                ++passed;
                EXPECT_NE(r.out.find(declined + c.limit), std::string::npos) << r.out;
            } else {
                EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
                EXPECT_EQ(countOf(r.out, "недостаточно памяти"), 1u) << r.out;
                EXPECT_TRUE(r.out.find("Ошибка запуска приложения: недостаточно памяти") != std::string::npos ||
                            r.out.find("Ошибка обработки файла: ") != std::string::npos)
                    << r.out;
            }
        }
        if (c.passes) {
            EXPECT_GT(passed, 0);
        }
    }
#endif
}

// Under a limit a report that the run's own process has too little room for is checked in a process
// of its own, whose start says nothing: the cache's scheduled refresh, which neither process has the
// room of a thread for beside the report's check, is said once, by the run, in a folder run as alone.
// A report of 10 MB at limits between its floor apart (some 100 MiB of address space, 45 of data) and
// its floor in the run's own process (122 and 65).
TEST(MachineLimits, AReportsProcessSaysNoneOfItsStart) {
#if defined(MIRT_TEST_SANITIZED)
    GTEST_SKIP() << "the sanitizers reserve terabytes of address space at start: no limit of it lets the checker run";
#else
    TempDir dir("room-from-the-start");
    writeFile(dir / "in/r.xml", generated(5000));
    const CoresHeld core(1);
    for (const auto& [option, mib] : {std::pair{"--as=", 111}, std::pair{"--data=", 55}}) {
        for (const bool folder : {false, true}) {
            SCOPED_TRACE(std::string(option) + std::to_string(mib) + (folder ? " MiB, a folder run" : " MiB"));
            fs::remove_all(dir / "out");
            const auto args =
                folder
                    ? std::vector<std::string>{"--indir", (dir / "in").string(), "--outdir", (dir / "out").string()}
                    : std::vector<std::string>{"--in", (dir / "in/r.xml").string(), "--out", (dir / "out/").string()};
            const auto r = runChecker(
                dir.path(), args, {"MIRT_LOG_DIR=" + (dir / "logs").string()}, "", 0,
                {"taskset", "-c", core.list(), "prlimit", option + std::to_string(std::uint64_t(mib) << 20), "--"});
            EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
            EXPECT_EQ(namesIn(dir / "out"), std::set<std::string>{"УПП_r.xml"});
            EXPECT_EQ(countOf(r.out, "Плановое обновление кэша не будет выполняться: "), 1u) << r.out;
        }
    }
#endif
}

// A report that passes alone under a limit of memory passes at that limit in a folder run, whatever
// came before it: one that wants memory in the run's own process after the others is checked in a
// process of its own, as it is alone. Under a data limit on two cores,
// three reports of 15,000 persons (30 MiB) passed alone from some 202 MiB and, one after another in one
// process, at random up to 256 (what the threads started and the allocator kept before depended on
// timing); under the address space, a small report before a large one passes where the large one does
// alone (186 MiB here).
TEST(MachineLimits, AFolderRunPassesWhereEachOfItsReportsPassesAlone) {
#if defined(MIRT_TEST_SANITIZED)
    GTEST_SKIP() << "the sanitizers reserve terabytes of address space at start: no limit of it lets the checker run";
#else
    const struct {
        const char* name;
        const char* option;
        std::size_t cores;
        bool smallFirst;  // the sample before the large reports
        std::vector<int> limitsMiB;
    } cases[] = {
        {"a data limit, two cores", "--data=", 2, false, {226, 242, 258}},
        {"an address-space limit, one core, a small report first", "--as=", 1, true, {214, 262}},
        {"an address-space limit, two cores, a small report first", "--as=", 2, true, {214, 262}},
    };
    TempDir reports("large-reports");
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        writeFile(reports / ("r" + std::to_string(seed) + ".xml"), generated(15000, seed));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("folder-under-a-limit");
        std::set<std::string> written;
        if (c.smallFirst) {
            writeFile(dir / "in/a.xml", sample());
            written.insert("УПП_a.xml");
        }
        for (int i = 1; i <= (c.smallFirst ? 1 : 3); ++i) {
            const std::string name = "r" + std::to_string(i) + ".xml";
            fs::create_directories(dir / "in");
            fs::copy_file(reports / name, dir / "in" / name);
            written.insert("УПП_" + name);
        }
        const CoresHeld cores(c.cores);
        for (const int mib : c.limitsMiB) {
            SCOPED_TRACE(std::to_string(mib) + " MiB");
            const fs::path out = dir / ("out-" + std::to_string(mib));
            const auto r = runChecker(
                dir.path(), {"--indir", (dir / "in").string(), "--outdir", out.string()},
                {"MIRT_LOG_DIR=" + (dir / "logs").string()}, "", 0,
                {"taskset", "-c", cores.list(), "prlimit", c.option + std::to_string(std::uint64_t(mib) << 20), "--"});
            EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
            EXPECT_EQ(r.out.find("недостаточно памяти"), std::string::npos) << r.out;
            EXPECT_EQ(namesIn(out), written);
        }
    }
#endif
}

// The program's threads have the stack they need whatever the stack limit gives a new thread, and
// the run leaves the main thread where the limit gives it less: at 64 and at 16 KiB, on one core
// (where the whole check is the run's thread's), a single run of the sample and a folder run of the
// five samples end with the exit code and the protocols of a run without the limit, written aside.
// The checker starts with no environment but its log folder (env -i): the kernel puts the
// environment on the main thread's stack, and with a large one the loader's own start may not fit
// 16 KiB (a SIGSEGV before main, whatever the program does).
TEST(MachineLimits, UnderASmallStackLimitTheCheckRunsAsWithoutIt) {
#if defined(MIRT_TEST_SANITIZED)
    GTEST_SKIP() << "the sanitizers' frames do not fit the main thread's 64 KiB";
#else
    const mirt::testing::OnOneCore oneCore(true);
    const fs::path samples = mirt::testing::sourceDir() / "samples";
    const struct {
        const char* name;
        const char* limit;
        bool folderRun;
    } cases[] = {
        {"a single run at 64 KiB", "--stack=65536", false},
        {"a folder run at 64 KiB", "--stack=65536", true},
        {"a single run at 16 KiB", "--stack=16384", false},
        {"a folder run at 16 KiB", "--stack=16384", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("stack");
        fs::create_directories(dir / "in");
        for (const auto& entry : fs::directory_iterator(samples))
            if (entry.path().extension() == ".xml") fs::copy_file(entry.path(), dir / "in" / entry.path().filename());
        const auto runWith = [&](const std::vector<std::string>& limit) {
            fs::remove_all(dir / "out");
            fs::create_directories(dir / "out");
            const std::vector<std::string> args =
                c.folderRun
                    ? std::vector<std::string>{"--indir", (dir / "in").string(), "--outdir", (dir / "out").string()}
                    : std::vector<std::string>{"--in", (dir / "in/valid.xml").string(), "--out",
                                               (dir / "out/УПП_valid.xml").string()};
            std::vector<std::string> launcher{"env", "-i", "MIRT_LOG_DIR=" + (dir / "logs").string()};
            launcher.insert(launcher.end(), limit.begin(), limit.end());
            const auto r = runChecker(dir.path(), args, {}, "", 0, launcher);
            std::map<std::string, std::string> protocols;
            for (const auto& entry : fs::directory_iterator(dir / "out"))
                protocols[entry.path().filename().string()] = e2e::withoutIdsAndTimes(slurp(entry.path()));
            return std::pair{r, protocols};
        };
        const auto [unlimited, unlimitedProtocols] = runWith({});
        const auto [limited, limitedProtocols] = runWith({"prlimit", c.limit, "--"});
        EXPECT_EQ(limited.exitCode, unlimited.exitCode) << limited.out << limited.err;
        EXPECT_EQ(limited.err, "");
        EXPECT_EQ(unlimitedProtocols.size(), c.folderRun ? 5u : 1u);
        const auto namesOf = [](const std::map<std::string, std::string>& protocols) {
            std::set<std::string> names;
            for (const auto& [name, _] : protocols) names.insert(name);
            return names;
        };
        EXPECT_EQ(namesOf(limitedProtocols), namesOf(unlimitedProtocols));
        for (const auto& [name, protocol] : limitedProtocols) {
            EXPECT_TRUE(unlimitedProtocols.contains(name) && protocol == unlimitedProtocols.at(name)) << name;
            expectWhole(dir / "out" / name);
        }
    }
#endif
}

#ifdef MIRT_HOLDING_SHIM
// Where the system starts no thread or too few (the shim's pthread_create refuses those beyond the
// number given, as a limit of processes does), the run checks and writes its protocol on the threads
// it has, or says in Russian why it cannot start, on the console and in the log: without the
// interrupt's thread, or, under a stack limit below what a thread of the program gets, without the
// thread the run would take instead of the main one.
TEST(MachineLimits, WithTheThreadsItNeedsRefusedTheStartSaysWhy) {
    const std::string refused = "система не дает запустить новый поток: достигнут предел числа потоков или памяти";
    const std::string noInterrupt = "Не удалось запустить поток, ожидающий Ctrl+C: " + refused;
    const std::string noRunThread =
        "Стек основного потока меньше 512 КиБ, а поток с нужным стеком не запустить: " + refused;
    const struct {
        const char* name;
        std::vector<std::string> limit;
        int threads;       // beside the first
        std::string said;  // why the start failed, or nothing where the run passes
    } cases[] = {
        {"no thread at all", {}, 0, noInterrupt},
        {"the interrupt's thread alone", {}, 1, ""},
        {"no thread at all, a stack of 64 KiB", {"--stack=65536"}, 0, noInterrupt},
        {"the interrupt's thread alone, a stack of 64 KiB", {"--stack=65536"}, 1, noRunThread},
        {"the interrupt's thread and the run's, a stack of 64 KiB", {"--stack=65536"}, 2, ""},
    };
    for (const auto& c : cases) {
#if defined(MIRT_TEST_SANITIZED)
        // the sanitizers' frames do not fit the main thread's 64 KiB
        if (!c.limit.empty()) continue;
#endif
        SCOPED_TRACE(c.name);
        TempDir dir("threads-refused");
        writeFile(dir / "in/a.xml", sample());
        // no environment but what the case sets (env -i): a large one may not fit a small stack
        std::vector<std::string> launcher{"env", "-i", "MIRT_LOG_DIR=" + (dir / "logs").string(),
                                          "ASAN_OPTIONS=verify_asan_link_order=0"};
        for (const auto& e : mirt::testing::threadsGiven(c.threads)) launcher.push_back(e);
        if (!c.limit.empty()) {
            launcher.push_back("prlimit");
            launcher.insert(launcher.end(), c.limit.begin(), c.limit.end());
            launcher.push_back("--");
        }
        const auto r = runChecker(dir.path(), {"--in", (dir / "in/a.xml").string(), "--out", (dir / "out/").string()},
                                  {}, "", 0, launcher);
        const std::string log = mirt::testing::fromCp1251(slurp(dir / "logs/mirt-checker.log"));
        if (c.said.empty()) {
            EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
            EXPECT_EQ(namesIn(dir / "out"), std::set<std::string>{"УПП_a.xml"});
            expectWhole(dir / "out/УПП_a.xml");
        } else {
            EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
            EXPECT_EQ(countOf(r.out, "Ошибка запуска приложения: " + c.said), 1u) << r.out;
            // the log's line, and its reason on the next
            EXPECT_EQ(countOf(log, "Ошибка запуска приложения\n"), 1u) << log;
            EXPECT_EQ(countOf(log, c.said), 1u) << log;
            EXPECT_FALSE(fs::exists(dir / "out/УПП_a.xml"));
        }
    }
}
#endif

#endif

}  // namespace
