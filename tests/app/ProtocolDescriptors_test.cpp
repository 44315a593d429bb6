// A protocol named by the path of a descriptor (/dev/fd/N, /proc/self/fd/N) goes through that
// descriptor where the caller handed it to the run, and nowhere where the program opened it itself
// (its log's lock and its log, at the first numbers past those handed): in a single run, a folder run
// (its output folder) and at the prompt, without a limit of memory and under one (where a folder run
// and the prompt check their reports apart), with the same lines and the same protocol. The log and
// its lock stay as they are, and the run writes nothing else.

#include "support/BuildPaths.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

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

#endif

}  // namespace
