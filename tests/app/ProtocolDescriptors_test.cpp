// A protocol named by the path of a descriptor (/dev/fd/N, /proc/self/fd/N) goes through that
// descriptor where the caller handed it to the run, and nowhere where the program opened it itself
// (its log's lock and its log, at the first numbers past those handed): in a single run, a folder run
// (its output folder) and at the prompt, without a limit of memory and under one (where a folder run
// and the prompt check their reports apart), with the same lines and the same protocol. The log and
// its lock stay as they are, and the run writes nothing else.
// Nor does a protocol go into the log or its lock by any other way (OwnFiles): by their paths, a link
// or a hard link to either, a descriptor the caller opened onto either; by -o and at the prompt,
// without a limit, under one and checked apart. The log and the lock stay the same files, with their
// lines and no protocol, and the run says why. A path the program makes (a folder run's) replaces a
// link there and so never reaches them.

#include "support/BuildPaths.h"
#include "support/HoldingShimPreload.h"
#include "support/ProcessRun.h"
#include "support/ReportProcesses.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

#if defined(__linux__) && !defined(MIRT_TEST_SANITIZED)

namespace fs = std::filesystem;
using mirt::testing::fromCp1251;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

// What the program does with the descriptor's path.
enum class Outcome {
    WRITTEN,    // the protocol goes through it (into the file or pipe behind it)
    DISCARDED,  // written through it into /dev/null
    INTO,       // a folder: the protocol goes into it, under the name the program gives it
    OWN,        // refused: the program's own
    READ_ONLY,  // refused: open to read only
};

// A descriptor of the run, named by `path`: the caller's at `fd`, handed by bash as `handed` says
// (">>" appended to target.txt, ">" target.txt emptied, "|" a pipe into target.txt, "null"
// /dev/null, "<" target.txt to read, "dir" the folder handed/ to read), or, where `fd` is -1, one the
// program opened itself.
struct Descriptor {
    const char* name;
    const char* path;
    int fd;
    const char* handed;
    Outcome outcome;
};

const Descriptor kDescriptors[] = {
    {"the program's first", "/dev/fd/3", -1, "", Outcome::OWN},
    {"the program's second", "/dev/fd/4", -1, "", Outcome::OWN},
    {"the program's first in /proc", "/proc/self/fd/3", -1, "", Outcome::OWN},
    {"the program's second in /proc", "/proc/self/fd/4", -1, "", Outcome::OWN},
    {"1 appended to a file", "/dev/fd/1", 1, ">>", Outcome::WRITTEN},
    {"1 a file", "/proc/self/fd/1", 1, ">", Outcome::WRITTEN},
    {"1 a pipe", "/dev/fd/1", 1, "|", Outcome::WRITTEN},
    {"1 /dev/null", "/proc/self/fd/1", 1, "null", Outcome::DISCARDED},
    {"1 read only", "/dev/fd/1", 1, "<", Outcome::READ_ONLY},
    {"2 appended to a file", "/proc/self/fd/2", 2, ">>", Outcome::WRITTEN},
    {"2 a file", "/dev/fd/2", 2, ">", Outcome::WRITTEN},
    {"2 a pipe", "/proc/self/fd/2", 2, "|", Outcome::WRITTEN},
    {"2 /dev/null", "/dev/fd/2", 2, "null", Outcome::DISCARDED},
    {"2 read only", "/proc/self/fd/2", 2, "<", Outcome::READ_ONLY},
    {"5 appended to a file", "/dev/fd/5", 5, ">>", Outcome::WRITTEN},
    {"5 a file", "/proc/self/fd/5", 5, ">", Outcome::WRITTEN},
    {"5 a pipe", "/dev/fd/5", 5, "|", Outcome::WRITTEN},
    {"5 /dev/null", "/proc/self/fd/5", 5, "null", Outcome::DISCARDED},
    {"5 read only", "/dev/fd/5", 5, "<", Outcome::READ_ONLY},
    {"5 a folder", "/dev/fd/5", 5, "dir", Outcome::INTO},
};

enum class Mode { SINGLE, FOLDER, PROMPT };

struct Shape {
    const char* name;
    Mode mode;
    const char* limit;  // prlimit's, or none
};

const Shape kShapes[] = {
    {"Single", Mode::SINGLE, ""},
    {"SingleUnderAddressSpace", Mode::SINGLE, "--as=4294967296"},
    {"SingleUnderData", Mode::SINGLE, "--data=4294967296"},
    {"Folder", Mode::FOLDER, ""},
    {"FolderUnderAddressSpace", Mode::FOLDER, "--as=4294967296"},
    {"FolderUnderData", Mode::FOLDER, "--data=4294967296"},
    {"Prompt", Mode::PROMPT, ""},
    {"PromptUnderAddressSpace", Mode::PROMPT, "--as=4294967296"},
    {"PromptUnderData", Mode::PROMPT, "--data=4294967296"},
};

// The text with each run of digits and small hexadecimal letters as one '#': times, process numbers
// and GUIDs, which differ from run to run.
std::string masked(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if ((c < '0' || c > '9') && (c < 'a' || c > 'f'))
            out += c;
        else if (out.empty() || out.back() != '#')
            out += '#';
    }
    return out;
}

std::size_t countOf(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

const std::string kEnd = "</ЭДКДЛ>\n";

// The protocol of the sample, as a run writes it into a file it names.
const std::string& protocolOfTheSample() {
    static const std::string protocol = [] {
        TempDir dir("descriptor-protocol");
        writeFile(dir / "in/r.xml", slurp(mirt::testing::sourceDir() / "samples" / "valid.xml"));
        const auto r =
            mirt::testing::runChecker(dir.path(), {"-i", "in/r.xml", "-o", "p.xml"},
                                      {"MIRT_LOG_DIR=" + (dir / "logs").string()}, "", mirt::testing::kHangSeconds);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        return slurp(dir / "p.xml");
    }();
    return protocol;
}

// How bash starts the checker with the descriptor handed (and no other beyond the standard streams)
// and the limit set; its exit code the checker's.
std::string launcherOf(const Descriptor& d, const Shape& run) {
    const std::string checker =
        std::string(*run.limit ? "prlimit " + std::string(run.limit) + " -- " : "") + "\"$0\" \"$@\"";
    const std::string fd = std::to_string(d.fd);
    const std::string handed = d.handed;
    // what the test's runner left open is no descriptor of the row's
    std::string line =
        "set -o pipefail; for f in /proc/$$/fd/*; do n=${f##*/}; [ \"$n\" -gt 2 ] && eval \"exec $n>&-\"; done; ";
    if (handed == "|")
        line += d.fd == 1 ? checker + " | cat > target.txt"
                          : "{ " + checker + " " + fd + ">&1 1>&3 3>&- | cat > target.txt; } 3>&1";
    else if (handed == "null")
        line += checker + " " + fd + ">/dev/null";
    else if (handed == "dir")
        line += checker + " " + fd + "<handed";
    else if (!handed.empty())
        line += checker + " " + fd + handed + "target.txt";
    else
        line += checker;
    return line;
}

void PrintTo(const Shape& run, std::ostream* os) { *os << run.name; }

class ProtocolDescriptors : public ::testing::TestWithParam<Shape> {};

TEST_P(ProtocolDescriptors, ACallersIsWrittenThroughTheProgramsOwnRefused) {
    const Shape& run = GetParam();
    const std::string& protocol = protocolOfTheSample();
    ASSERT_NE(protocol.find(kEnd), std::string::npos);
    for (const Descriptor& d : kDescriptors) {
        SCOPED_TRACE(d.name);
        TempDir dir("descriptor");
        writeFile(dir / "in/r.xml", slurp(mirt::testing::sourceDir() / "samples" / "valid.xml"));
        const std::string before = "before\n";
        if (*d.handed && std::string(d.handed) != "dir") writeFile(dir / "target.txt", before);
        fs::create_directory(dir / "handed");
        std::vector<std::string> args;
        std::string typed;
        switch (run.mode) {
            case Mode::SINGLE:
                args = {"-i", "in/r.xml", "-o", d.path};
                break;
            case Mode::FOLDER:
                args = {"--indir", "in", "--outdir", d.path};
                break;
            case Mode::PROMPT:
                args = {"--interactive"};
                typed = std::string("in/r.xml\n") + d.path + "\nexit\n";
                break;
        }
        const auto r = mirt::testing::runChecker(dir.path(), args, {"MIRT_LOG_DIR=" + (dir / "logs").string()}, typed,
                                                 mirt::testing::kHangSeconds, {"bash", "-c", launcherOf(d, run)});
        // the log's lines with their causes after them, as the console says them
        const std::string log =
            mirt::testing::replaceAll(fromCp1251(slurp(dir / "logs/mirt-checker.log")), "\nstd::runtime_error: ", ": ");
        const std::string target = fs::exists(dir / "target.txt") ? slurp(dir / "target.txt") : "";
        const std::string path = d.path;
        // a folder run takes the path for its folder: a descriptor of no folder is none
        const bool noFolder = run.mode == Mode::FOLDER && d.outcome != Outcome::OWN && d.outcome != Outcome::INTO;
        std::string said;
        bool written = false;
        if (noFolder) {
            said = "Путь для выходных УПП не является папкой: " + path;
        } else if (d.outcome == Outcome::OWN) {
            said = run.mode == Mode::FOLDER
                       ? "Папка для сохранения УПП недоступна для записи: " + path +
                             ": путь указывает на дескриптор, который программа открыла сама, а не получила при запуске"
                       : "Путь УПП указывает на дескриптор, который программа открыла сама, а не получила при "
                         "запуске, УПП не будет в него записан: " +
                             path;
        } else if (d.outcome == Outcome::READ_ONLY) {
            said = "Путь УПП указывает на дескриптор, открытый только для чтения, УПП не будет в него записан: " + path;
        } else {
            written = true;
            said = "УПП сохранен в файл: " + path + (d.outcome == Outcome::INTO ? "/УПП_r.xml" : "");
        }
        EXPECT_NE(log.find(said), std::string::npos) << said << "\n" << log;
        if (run.mode != Mode::PROMPT) {
            EXPECT_EQ(r.exitCode, written ? 0 : 2) << log;
        }
        // the protocol, whole and once, where it is written, and nowhere else
        const std::string at = d.outcome == Outcome::INTO                 ? slurp(dir / "handed/УПП_r.xml")
                               : d.outcome == Outcome::WRITTEN && written ? target
                                                                          : "";
        if (!at.empty() || (written && d.outcome != Outcome::DISCARDED)) {
            const std::size_t from = at.find(protocol.substr(0, 40)), to = at.find(kEnd);
            if (from == std::string::npos || to == std::string::npos || to < from) {
                ADD_FAILURE() << "no whole protocol:\n" << at;
            } else {
                EXPECT_EQ(masked(at.substr(from, to + kEnd.size() - from)), masked(protocol));
                EXPECT_EQ(countOf(at, kEnd), 1u);
            }
        }
        if (d.outcome != Outcome::WRITTEN || !written) {
            EXPECT_EQ(countOf(target, kEnd), 0u) << "a protocol where none was written";
        }
        if (std::string(d.handed) == ">>" || std::string(d.handed) == "<") {
            EXPECT_TRUE(target.starts_with(before)) << target;
        }
        // the log's lock and the log as before: no protocol in them
        EXPECT_EQ(fs::file_size(dir / "logs/mirt-checker.log.lock"), 0u);
        EXPECT_EQ(countOf(slurp(dir / "logs/mirt-checker.log"), kEnd), 0u);
        std::vector<std::string> names{"handed", "in", "logs"};
        if (fs::exists(dir / "target.txt")) names.push_back("target.txt");
        EXPECT_EQ(mirt::testing::namesIn(dir.path()), names);
        EXPECT_EQ(mirt::testing::namesIn(dir / "in"), std::vector<std::string>{"r.xml"});
        EXPECT_EQ(mirt::testing::namesIn(dir / "handed"),
                  d.outcome == Outcome::INTO ? std::vector<std::string>{"УПП_r.xml"} : std::vector<std::string>{});
    }
}

// A caller's 5>>file gets the same protocols and the run says the same lines, by -o and at the prompt
// (two reports), under a limit as without one.
TEST(ProtocolDescriptorsAlike, ACallersFileUnderALimitAsWithoutOne) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string typed;
    } modes[] = {
        {"-o", {"-i", "in/r.xml", "-o", "/dev/fd/5"}, ""},
        {"the prompt", {"--interactive"}, "in/r.xml\n/dev/fd/5\nin/r.xml\n/proc/self/fd/5\nexit\n"},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.name);
        std::optional<std::pair<std::string, std::string>> without;
        for (const char* limit : {"", "--as=4294967296", "--data=4294967296"}) {
            SCOPED_TRACE(limit);
            TempDir dir("descriptor-alike");
            writeFile(dir / "in/r.xml", slurp(mirt::testing::sourceDir() / "samples" / "valid.xml"));
            const Descriptor five{"5", "/dev/fd/5", 5, ">>", Outcome::WRITTEN};
            const auto r = mirt::testing::runChecker(dir.path(), mode.args, {"MIRT_LOG_DIR=" + (dir / "logs").string()},
                                                     mode.typed, mirt::testing::kHangSeconds,
                                                     {"bash", "-c", launcherOf(five, {"", Mode::SINGLE, limit})});
            EXPECT_EQ(r.exitCode, 0) << r.out;
            const auto inTheTree = [&](const std::string& text) {
                return masked(mirt::testing::replaceAll(text, dir.path().string(), "{dir}"));
            };
            const std::pair said{inTheTree(r.out), inTheTree(slurp(dir / "target.txt"))};
            EXPECT_EQ(countOf(said.second, kEnd), mode.typed.empty() ? 1u : 2u);
            if (!without) {
                without = said;
            } else {
                EXPECT_EQ(said.first, without->first);
                EXPECT_EQ(said.second, without->second);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, ProtocolDescriptors, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

// What becomes of a protocol path that leads to the program's own files.
enum class Own {
    LOG,     // refused: the run's log
    LOCK,    // refused: the log's lock
    BESIDE,  // written at its name, which does not reach the log: the log as it was
};

// A protocol path: typed after -o or at the prompt (`path`), or none where a folder run makes it; with
// what is laid before the run (`laid`, a shell command in the run's folder, whose log folder is logs/
// with lines of an earlier run in it), what the caller hands at 8 (a bash redirection), and, where
// `linkedAtThePrompt`, a hard link H made to the log once the run writes it, before anything is typed.
struct OwnPath {
    const char* name;
    const char* path;
    const char* laid;
    const char* handed;
    bool linkedAtThePrompt;
    Own outcome;
    const char* protocolAt;  // of BESIDE, where the protocol lies
};

const OwnPath kOwnPaths[] = {
    {"the log", "logs/mirt-checker.log", "", "", false, Own::LOG, ""},
    {"the lock", "logs/mirt-checker.log.lock", "", "", false, Own::LOCK, ""},
    {"the log through a link to its folder", "L/mirt-checker.log", "ln -s logs L", "", false, Own::LOG, ""},
    {"a link to the log", "to", "ln -s logs/mirt-checker.log to", "", false, Own::LOG, ""},
    {"a link to the lock", "to", "ln -s logs/mirt-checker.log.lock to", "", false, Own::LOCK, ""},
    {"a link to a link to the log", "to", "ln -s logs/mirt-checker.log t && ln -s t to", "", false, Own::LOG, ""},
    {"a hard link to the log, made as the run writes it", "H", "", "", true, Own::LOG, ""},
    // the run holds no log of two names (its lines go to the console): the protocol replaces that name
    {"a hard link to the log, made before the run", "H", "ln logs/mirt-checker.log H", "", false, Own::BESIDE, "H"},
    {"/dev/fd/8 appended to the log", "/dev/fd/8", "", "8>>logs/mirt-checker.log", false, Own::LOG, ""},
    {"/proc/self/fd/8 appended to the log", "/proc/self/fd/8", "", "8>>logs/mirt-checker.log", false, Own::LOG, ""},
    {"/dev/fd/8 onto the lock", "/dev/fd/8", "", "8<>logs/mirt-checker.log.lock", false, Own::LOCK, ""},
    {"/proc/self/fd/8 onto the lock", "/proc/self/fd/8", "", "8<>logs/mirt-checker.log.lock", false, Own::LOCK, ""},
    // a folder run's protocol path: a link there is replaced, never followed; a hard link made before
    // the run leaves it no log, as above
    {"a link at a folder run's protocol path", nullptr, "mkdir out && ln -s ../logs/mirt-checker.log out/УПП_r.xml", "",
     false, Own::BESIDE, "out/УПП_r.xml"},
    {"a hard link at a folder run's protocol path", nullptr, "mkdir out && ln logs/mirt-checker.log out/УПП_r.xml", "",
     false, Own::BESIDE, "out/УПП_r.xml"},
};

// How the report is checked, under prlimit's `limit` where given: in the run's own process; apart,
// where the tests' shim has the run want memory for it (a path refused is refused before that, in the
// run's process); or apart at once, a report of 8 GiB (a hole: no room on the disk) that the run sends
// to a process of its own without trying it, where a refusal is all that comes before its want of
// memory.
enum class Check { OWN, APART, APART_AT_ONCE };

struct OwnShape {
    const char* name;
    Mode mode;
    Check check;
    const char* limit;
};

const OwnShape kOwnShapes[] = {
    {"Single", Mode::SINGLE, Check::OWN, ""},
    {"SingleUnderAddressSpace", Mode::SINGLE, Check::OWN, "--as=4294967296"},
    {"SingleUnderData", Mode::SINGLE, Check::OWN, "--data=4294967296"},
    {"SingleApart", Mode::SINGLE, Check::APART, "--data=4294967296"},
    {"SingleApartAtOnce", Mode::SINGLE, Check::APART_AT_ONCE, "--data=4294967296"},
    {"Prompt", Mode::PROMPT, Check::OWN, ""},
    {"PromptUnderAddressSpace", Mode::PROMPT, Check::OWN, "--as=4294967296"},
    {"PromptUnderData", Mode::PROMPT, Check::OWN, "--data=4294967296"},
    {"PromptApart", Mode::PROMPT, Check::APART, "--data=4294967296"},
    {"PromptApartAtOnce", Mode::PROMPT, Check::APART_AT_ONCE, "--as=4294967296"},
    {"Folder", Mode::FOLDER, Check::OWN, ""},
    {"FolderUnderData", Mode::FOLDER, Check::OWN, "--data=4294967296"},
    {"FolderApart", Mode::FOLDER, Check::APART, "--data=4294967296"},
};

void PrintTo(const OwnShape& run, std::ostream* os) { *os << run.name; }

// The file at the path itself, or (`follow`) the one a link there leads to.
std::optional<std::pair<dev_t, ino_t>> inode(const fs::path& path, bool follow = false) {
    struct stat st;
    if ((follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0) return std::nullopt;
    return std::pair{st.st_dev, st.st_ino};
}

class ProtocolIntoTheProgramsOwnFiles : public ::testing::TestWithParam<OwnShape> {};

TEST_P(ProtocolIntoTheProgramsOwnFiles, IsRefusedTheLogAndTheLockKeptAsTheyWere) {
    const OwnShape& run = GetParam();
#ifndef MIRT_HOLDING_SHIM
    if (run.check == Check::APART) GTEST_SKIP() << "no shim to have the run want memory";
#endif
    std::vector<std::string> env;
#ifdef MIRT_HOLDING_SHIM
    if (run.check == Check::APART)
        env = {mirt::testing::holdingShimPreload(), mirt::testing::kRunWantsMemoryForLargeReports};
#endif
    const std::string report = run.check == Check::APART ? mirt::testing::aReportCheckedApart()
                                                         : slurp(mirt::testing::sourceDir() / "samples" / "valid.xml");
    for (const OwnPath& p : kOwnPaths) {
        if ((p.path == nullptr) != (run.mode == Mode::FOLDER)) continue;
        if (p.linkedAtThePrompt && run.mode != Mode::PROMPT) continue;
        // a report of 8 GiB is checked nowhere: only a refusal is said of it
        if (run.check == Check::APART_AT_ONCE && p.outcome == Own::BESIDE) continue;
        SCOPED_TRACE(p.name);
        TempDir dir("own-files");
        writeFile(dir / "in/r.xml", run.check == Check::APART_AT_ONCE ? "" : report);
        if (run.check == Check::APART_AT_ONCE) fs::resize_file(dir / "in/r.xml", std::uintmax_t{8} << 30);
        const std::string logs = "MIRT_LOG_DIR=" + (dir / "logs").string();
        ASSERT_EQ(mirt::testing::runChecker(dir.path(), {"-V"}, {logs}).exitCode, 0);
        const fs::path log = dir / "logs/mirt-checker.log", lock = dir / "logs/mirt-checker.log.lock";
        const std::string earlier = slurp(log);
        ASSERT_FALSE(earlier.empty());
        const auto logFile = inode(log), lockFile = inode(lock);

        std::vector<std::string> args;
        std::string typed;
        switch (run.mode) {
            case Mode::SINGLE:
                args = {"-i", "in/r.xml", "-o", p.path};
                break;
            case Mode::FOLDER:
                args = {"--indir", "in", "--outdir", "out"};
                break;
            case Mode::PROMPT:
                args = {"--interactive"};
                typed = std::string("in/r.xml\n") + p.path + "\nexit\n";
                break;
        }
        // what the test's runner left open is no descriptor of the row's
        std::string line =
            "set -o pipefail; for f in /proc/$$/fd/*; do n=${f##*/}; [ \"$n\" -gt 2 ] && eval \"exec $n>&-\"; done; ";
        const std::string checker = (*p.laid ? std::string(p.laid) + " && " : "") +
                                    (*run.limit ? "prlimit " + std::string(run.limit) + " -- " : "") +
                                    "\"$0\" \"$@\" " + p.handed;
        if (p.linkedAtThePrompt)
            // once the run's first line is in its log, the link, then what is typed
            line +=
                "s=$(stat -c %s logs/mirt-checker.log); { while [ \"$(stat -c %s logs/mirt-checker.log)\" -le $s ]; "
                "do sleep 0.01; done; ln logs/mirt-checker.log H && cat; } | " +
                checker;
        else
            line += checker;
        std::vector<std::string> runEnv = env;
        runEnv.push_back(logs);
        const auto r = mirt::testing::runChecker(dir.path(), args, runEnv, typed, mirt::testing::kHangSeconds,
                                                 {"bash", "-c", line});

        const std::string named = p.path ? p.path : p.protocolAt;
        const std::string shown = named.starts_with("/") ? named : (dir / named).string();
        const bool refused = p.outcome != Own::BESIDE;
        const std::string said =
            p.outcome == Own::LOG    ? "Путь УПП указывает на журнал программы, УПП не будет в него записан: " + shown
            : p.outcome == Own::LOCK ? "Путь УПП указывает на файл блокировки журнала программы, УПП не будет в него "
                                       "записан: " +
                                           shown
                                     : "УПП сохранен в файл: " + shown;
        EXPECT_NE(r.out.find(said), std::string::npos) << said << "\n" << r.out;
        EXPECT_EQ(r.out.find("недостаточно памяти"), std::string::npos) << r.out;
        if (run.mode == Mode::PROMPT) {
            EXPECT_EQ(r.exitCode, 0) << r.out;
            if (refused) {
                EXPECT_NE(r.out.find("Приложение продолжает работу и ожидает следующий файл."), std::string::npos)
                    << r.out;
            }
        } else {
            EXPECT_EQ(r.exitCode, refused ? 2 : 0) << r.out;
        }
        // the same log and lock, the log's earlier lines kept and its later ones there (but where the
        // run let go of a log of two names), no protocol in either
        EXPECT_EQ(inode(log), logFile);
        EXPECT_EQ(inode(lock), lockFile);
        EXPECT_EQ(fs::file_size(lock), 0u);
        const std::string after = slurp(log);
        EXPECT_TRUE(after.starts_with(earlier));
        EXPECT_EQ(countOf(after, kEnd), 0u);
        if (refused && !p.linkedAtThePrompt) {
            EXPECT_NE(fromCp1251(after).find(said), std::string::npos) << fromCp1251(after);
        }
        // a name refused still leads where it led
        if (refused && !*p.handed) {
            EXPECT_EQ(inode(dir / named, true), p.outcome == Own::LOG ? logFile : lockFile);
        }
        if (p.outcome == Own::BESIDE) {
            const fs::path at = dir / p.protocolAt;
            EXPECT_EQ(fs::symlink_status(at).type(), fs::file_type::regular);
            EXPECT_NE(inode(at), logFile);
            EXPECT_EQ(countOf(slurp(at), kEnd), 1u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, ProtocolIntoTheProgramsOwnFiles, ::testing::ValuesIn(kOwnShapes),
                         [](const ::testing::TestParamInfo<OwnShape>& info) { return std::string(info.param.name); });

#endif

}  // namespace
