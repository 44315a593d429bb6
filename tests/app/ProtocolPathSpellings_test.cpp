// Random spellings of a report's path and of its protocol's, in a tree of links, a dangling one among
// them, hard links and reports at the names the program gives protocols, against a model of the
// system: the same tree made twice, the folders the write needs made in the twin (each missing one in
// turn, none that the path leaves again by ".."), then what the protocol path names there asked of
// the system. In a single run, at the prompt and in a folder run: a report or the input is never
// replaced, the input by any name is refused, a free path is written with the folders on its way and
// no other; nothing else in the tree changes, and a refused run makes no folder. The spellings follow
// GoogleTest's random seed (--gtest_random_seed), 1 where none is given.

#include "app/CheckHarness.h"
#include "app/PathText.h"
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifndef _WIN32

namespace fs = std::filesystem;
using mirt::testing::CheckHarness;
using mirt::testing::InFolder;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

const std::string kReport = "<ЭДКДЛ xmlns=\"" + std::string(MIRT_NS_BASE) + "/ЕФС-1/2026-01-01\"/>";
constexpr std::string_view kFree = "<notes/>";
constexpr std::string_view kSame = "Путь УПП совпадает с входным файлом";
constexpr std::string_view kReportThere = "Путь УПП указывает на отчёт ЕФС-1";
constexpr std::string_view kInputOfTheRun = "Путь УПП совпадает с входным файлом этой обработки";

// The run's working folder w, three folders below the root so that ".." stays in the tree:
//   a.xml other.xml УПП_a.xml УПП_H1 out/УПП_a.xml in/r1.xml in/r2.xml out/УПП_r1.xml  reports
//   old.xml                                                                            no report
//   H1, s/deep/УПП_a.xml              hard links of a.xml
//   La -> a.xml, Lo -> other.xml, Lold -> old.xml, L -> s/deep, L2 -> s/deep, Ld -> missing,
//   out/УПП_La -> ../a.xml, s/УПП_a.xml -> ../other.xml, s/УПП_r2.xml -> ../other.xml
fs::path plant(const fs::path& root) {
    const fs::path w = root / "a/b/c/w";
    for (const char* name :
         {"a.xml", "other.xml", "УПП_a.xml", "УПП_H1", "out/УПП_a.xml", "in/r1.xml", "in/r2.xml", "out/УПП_r1.xml"})
        writeFile(w / mirt::app::pathFromText(name), kReport);
    writeFile(w / "old.xml", std::string(kFree));
    fs::create_directories(w / "s/deep");
    fs::create_hard_link(w / "a.xml", w / "H1");
    fs::create_hard_link(w / "a.xml", w / mirt::app::pathFromText("s/deep/УПП_a.xml"));
    const std::pair<const char*, const char*> links[] = {
        {"La", "a.xml"},
        {"Lo", "other.xml"},
        {"Lold", "old.xml"},
        {"L", "s/deep"},
        {"L2", "s/deep"},
        {"Ld", "missing"},
        {"out/УПП_La", "../a.xml"},
        {"s/УПП_a.xml", "../other.xml"},
        {"s/УПП_r2.xml", "../other.xml"},
    };
    for (const auto& [link, to] : links) fs::create_symlink(to, w / mirt::app::pathFromText(link));
    return w;
}

std::optional<std::pair<dev_t, ino_t>> identity(const fs::path& path, bool follow = true) {
    struct stat st;
    if ((follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0) return std::nullopt;
    return std::pair{st.st_dev, st.st_ino};
}

constexpr std::string_view kLeadsNowhere = "на пути символическая ссылка, которая никуда не ведёт";

// The way a write of the path takes, as the system takes the path part by part: the folders it
// makes (each missing one in turn, where it stands once those before it are made; a missing folder
// and what follows it up to the ".." that leads back out of it made nowhere), the path as the system
// then takes it (those taken out), and where a link on the way leads nowhere, that no folder can be
// made. `all`: the last part is a folder too.
struct Way {
    std::string asMade;
    std::vector<std::string> made;  // made, in the twin
    std::string_view refusal;       // none: the way is there
};

Way makeWay(const std::string& path, bool all) {
    Way way;
    std::string& kept = way.asMade;
    std::vector<std::string> missing;
    std::size_t madeFrom = 0;
    std::string lastName;
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        const std::string part = path.substr(at, end - at);
        const bool last = end >= path.size();
        at = end + 1;
        const std::string separator = last ? "" : "/";
        if (part.empty() || part == ".") {
            kept += part + separator;
            continue;
        }
        if (part == ".." && !missing.empty()) {
            missing.pop_back();
            if (missing.empty()) {
                kept.resize(madeFrom);
                continue;
            }
            kept += part + separator;
            continue;
        }
        if ((last && !all) || part == "..") {
            if (last && !all) lastName = part;
            kept += part + separator;
            continue;
        }
        if (missing.empty()) {
            struct stat st;
            const std::string there = kept + part;
            if (::lstat(there.c_str(), &st) == 0) {
                if (S_ISLNK(st.st_mode) && ::stat(there.c_str(), &st) != 0) {
                    way.refusal = kLeadsNowhere;
                    return way;
                }
                kept += part + separator;
                continue;
            }
            madeFrom = kept.size();
        }
        missing.push_back(part);
        kept += part + separator;
    }
    if (missing.empty()) return way;
    // within the folders it makes, "." and ".." are taken as text
    std::string folder = kept.substr(0, madeFrom);
    for (const auto& name : missing) {
        if (!folder.empty() && !folder.ends_with('/')) folder += "/";
        folder += name;
        EXPECT_EQ(::mkdir(folder.c_str(), 0700), 0) << folder;
        way.made.push_back(fs::canonical(folder).string());
    }
    kept = all ? folder : folder + "/" + lastName;
    return way;
}

// What becomes of one protocol path, as the model has it.
struct Expected {
    std::string_view refusal;  // empty: written
    fs::path written;          // below the root, where it is written
};

// The model of the protocol path `target` (absolute, in the twin whose root is `root`) of a report
// whose identity is `input`: the program named it (derived) or the user did.
Expected expectedAt(const fs::path& root, const std::string& target, bool derived,
                    const std::optional<std::pair<dev_t, ino_t>>& input,
                    const std::set<std::pair<dev_t, ino_t>>& reports,
                    const std::set<std::pair<dev_t, ino_t>>& inputsOfTheRun = {}) {
    const fs::path path(target);
    const auto there = identity(path);
    if (inputsOfTheRun.contains(there.value_or(std::pair<dev_t, ino_t>{}))) return {kInputOfTheRun, {}};
    if (there && there == input) return {kSame, {}};
    const bool link = fs::is_symlink(fs::symlink_status(path));
    if (there && !(derived && link) && reports.contains(*there)) return {kReportThere, {}};
    // a link the user named is followed, to where it leads nowhere too; one the program made a name
    // for is replaced
    fs::path file = path;
    for (int hops = 0; !derived && hops < 40 && fs::is_symlink(fs::symlink_status(file)); ++hops) {
        const fs::path to = fs::read_symlink(file);
        file = to.is_absolute() ? to : file.parent_path() / to;
    }
    file = fs::canonical(file.parent_path()) / file.filename();
    return {{}, file.lexically_relative(fs::canonical(root))};
}

class Spellings {
public:
    explicit Spellings(unsigned seed) : random_(seed) {}

    // The input, as one of its names or spellings.
    std::string input() {
        static const char* const names[] = {"a.xml", "./a.xml", "La", "H1", "L2/../../a.xml", "{w}/a.xml", "{w}/./La"};
        return pick(names);
    }

    // Up to three parts (".", "..", missing folders, folders, links to folders), then a last one: a
    // file of the tree, a link, a name the program gives protocols, a free name, a folder, or none.
    std::string output() {
        static const char* const parts[] = {".", "..", "...", "n1", "n2", "s", "L", "Ld", "out", "in"};
        static const char* const lasts[] = {"a.xml", "La",        "H1",     "other.xml", "Lo", "old.xml",
                                            "Lold",  "УПП_a.xml", "УПП_H1", "p.xml",     "",   "s",
                                            "out",   "n3",        "Ld",     ".",         "..", "..."};
        std::string text = chance(4) ? "{w}/" : "";
        for (int k = std::uniform_int_distribution<int>(0, 3)(random_); k > 0; --k) text += pick(parts) + "/";
        if (chance(12)) return text;
        text += pick(lasts);
        return text == "{w}/" || text.empty() ? "" : text;
    }

    // An output folder of a folder run.
    std::string folder() {
        static const char* const parts[] = {".", "..", "...", "n1", "n2", "s", "L", "Ld", "out"};
        static const char* const lasts[] = {"out", "in", "s", "n3", ".", "L", "Ld", "..."};
        std::string text = chance(4) ? "{w}/" : "";
        for (int k = std::uniform_int_distribution<int>(0, 3)(random_); k > 0; --k) text += pick(parts) + "/";
        return text + pick(lasts) + (chance(3) ? "/" : "");
    }

private:
    template <std::size_t N>
    std::string pick(const char* const (&from)[N]) {
        return from[std::uniform_int_distribution<std::size_t>(0, N - 1)(random_)];
    }
    bool chance(int oneIn) { return std::uniform_int_distribution<int>(1, oneIn)(random_) == 1; }

    std::mt19937 random_;
};

std::string in(const fs::path& w, std::string text) {
    return text.starts_with("{w}") ? text.replace(0, 3, w.string()) : text;
}

std::string absolute(const fs::path& w, const std::string& text) {
    return text.starts_with("/") ? text : (w / text).string();
}

// The reports' identities in a tree.
std::set<std::pair<dev_t, ino_t>> reportsOf(const fs::path& root) {
    std::set<std::pair<dev_t, ino_t>> reports;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && !entry.is_symlink() && slurp(entry.path()) == kReport)
            reports.insert(*identity(entry.path()));
    return reports;
}

enum class Mode { SINGLE, PROMPT, FOLDER };

// The run's outcome against the model's: what changed in the real tree, the folders a written run
// made included, and what was said.
void checkAgainstTheModel(Mode mode, const std::string& spelledInput, const std::string& spelledOutput) {
    TempDir dir("spellings");
    const fs::path real = plant(dir / "real");
    const fs::path twin = plant(dir / "twin");
    const auto before = mirt::testing::treeBelow(dir / "real");
    const auto reports = reportsOf(twin);

    // the model, in the twin
    std::vector<Expected> expected;
    std::vector<std::string> names;  // of the inputs, as the protocols name them
    Way way;
    {
        InFolder cwd(twin);
        if (mode == Mode::FOLDER) {
            way = makeWay(absolute(twin, in(twin, spelledOutput)), true);
            const std::set inputs{*identity(twin / "in/r1.xml"), *identity(twin / "in/r2.xml")};
            for (const char* name : {"r1.xml", "r2.xml"}) {
                names.emplace_back(name);
                expected.push_back(way.refusal.empty() ? expectedAt(dir / "twin", way.asMade + "/УПП_" + name, true,
                                                                    std::nullopt, reports, inputs)
                                                       : Expected{way.refusal, {}});
            }
        } else {
            const std::string input = absolute(twin, in(twin, spelledInput));
            names.push_back(fs::path(input).filename().string());
            const std::string output = spelledOutput.empty() ? fs::path(input).parent_path().string() + "/"
                                                             : absolute(twin, in(twin, spelledOutput));
            const bool endsAsAFolder = output.ends_with('/') || output.ends_with("/.") || output.ends_with("/..");
            way = makeWay(output, endsAsAFolder);
            const bool folder = endsAsAFolder || (way.refusal.empty() && fs::is_directory(way.asMade));
            const std::string file = folder ? way.asMade + "/УПП_" + names.back() : way.asMade;
            expected.push_back(way.refusal.empty() ? expectedAt(dir / "twin", file, folder, identity(input), reports)
                                                   : Expected{way.refusal, {}});
        }
    }

    // the run, in the real tree
    InFolder cwd(real);
    CheckHarness h;
    const std::string input = in(real, spelledInput);
    const std::string output = in(real, spelledOutput);
    const auto r = mode == Mode::FOLDER   ? h.run({"--indir", "in", "--outdir", output})
                   : mode == Mode::PROMPT ? h.run({"--interactive"}, input + "\n" + output + "\nexit\n")
                                          : h.run({"--in", input, "--out", output});

    auto after = before;
    bool refused = false, written = false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!expected[i].refusal.empty()) {
            refused = true;
            const bool said = std::any_of(r.events.begin(), r.events.end(), [&](const auto& e) {
                return e.message.find(expected[i].refusal) != std::string::npos ||
                       e.cause.find(expected[i].refusal) != std::string::npos;
            });
            EXPECT_TRUE(said) << names[i] << ": " << expected[i].refusal;
            continue;
        }
        written = true;
        after[expected[i].written.string()] = "file <УПП>" + names[i] + "</УПП>\n";
    }
    // the folders the write made on its way, none of a run that wrote nothing
    if (written)
        for (const auto& folder : way.made)
            after[fs::path(folder).lexically_relative(fs::canonical(dir / "twin")).string()] = "folder";
    EXPECT_EQ(r.exitCode, refused && mode != Mode::PROMPT ? 2 : 0);
    const auto now = mirt::testing::treeBelow(dir / "real");
    std::string changed;
    for (const auto& [name, what] : now)
        if (!after.contains(name) || after.at(name) != what)
            changed += "\n  " + name + ": " + what + (after.contains(name) ? " (expected " + after.at(name) + ")" : "");
    for (const auto& [name, what] : after)
        if (!now.contains(name)) changed += "\n  " + name + ": gone (expected " + what + ")";
    EXPECT_EQ(changed, "") << "in the tree, against the model";
}

TEST(ProtocolPathSpellings, AReportOrTheInputIsNeverReplacedAFreePathIsWritten) {
    const auto given = GTEST_FLAG_GET(random_seed);
    const unsigned seed = given ? static_cast<unsigned>(given) : 1;
    Spellings spellings(seed);
    for (const Mode mode : {Mode::SINGLE, Mode::PROMPT, Mode::FOLDER})
        for (int i = 0; i < 200;) {
            const std::string input = mode == Mode::FOLDER ? "" : spellings.input();
            const std::string output = mode == Mode::FOLDER ? spellings.folder() : spellings.output();
            SCOPED_TRACE("seed " + std::to_string(seed) + ", " +
                         (mode == Mode::SINGLE   ? "-i " + input + " -o '" + output + "'"
                          : mode == Mode::PROMPT ? "typed " + input + " then '" + output + "'"
                                                 : "--indir in --outdir " + output));
            checkAgainstTheModel(mode, input, output);
            ++i;
            if (::testing::Test::HasFailure()) return;
        }
}

#endif

}  // namespace
