#include "platform/OutputPlace.h"

#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifndef _WIN32

namespace fs = std::filesystem;
using mirt::platform::OutputPlace;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;
using AtEnd = OutputPlace::AtEnd;

// A report, a folder, links to each, a dangling link and a loop of links, below `dir`.
void plantLinks(const fs::path& dir) {
    writeFile(dir / "a.xml", "<r/>");
    fs::create_directories(dir / "s/deep");
    fs::create_directory_symlink("s/deep", dir / "L");
    fs::create_symlink("a.xml", dir / "sl.xml");
    fs::create_symlink("missing", dir / "D");
    fs::create_symlink("loop2", dir / "loop1");
    fs::create_symlink("loop1", dir / "loop2");
}

// Every entry below the folder: "name/" for a folder, "name -> target" for a link, else the name.
std::set<std::string> entriesBelow(const fs::path& dir) {
    std::set<std::string> entries;
    for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().lexically_relative(dir).string();
        if (it->is_symlink())
            entries.insert(name + " -> " + fs::read_symlink(it->path()).string());
        else
            entries.insert(it->is_directory() ? name + "/" : name);
    }
    return entries;
}

// The write of a place as the checks take it: whatever is there now may be replaced.
void writeAsFound(OutputPlace& place, const std::string& bytes) {
    if (const auto there = place.look(); there && there->kind != mirt::platform::FileKind::MISSING)
        place.mayReplace(there->identity);
    place.write(bytes);
}

// Where a write of a path goes, as the system takes the path part by part: a link on the way
// followed, ".." the parent of the folder it stands in, a missing folder and the ".." after it the
// folder it would be made in; which folders it makes; and where the system answers that no file can
// be written there, why. Nothing else in the tree changes.
TEST(OutputPlace, AWriteGoesWhereTheSystemTakesItsPath) {
    const std::string tooLong = "new/" + std::string(300, 'n') + ".xml";
    const struct {
        const char* path;
        AtEnd atEnd;
        const char* written;              // below the folder; none where the write fails
        std::set<std::string> made = {};  // the folders it makes
        const char* reason = nullptr;     // of a write that fails
    } cases[] = {
        {"p.xml", AtEnd::FOLLOW, "p.xml"},
        {"a.xml", AtEnd::FOLLOW, "a.xml"},
        {"sl.xml", AtEnd::FOLLOW, "a.xml"},
        {"sl.xml", AtEnd::KEEP, "sl.xml"},
        {"D", AtEnd::FOLLOW, "missing"},
        {"L/../x.xml", AtEnd::FOLLOW, "s/x.xml"},
        {"L/../../x.xml", AtEnd::KEEP, "x.xml"},
        {"s//deep/./p.xml", AtEnd::FOLLOW, "s/deep/p.xml"},
        {"new/../x.xml", AtEnd::FOLLOW, "x.xml"},
        {"new/x/../p.xml", AtEnd::FOLLOW, "new/p.xml", {"new/"}},
        {"new/x/../x", AtEnd::FOLLOW, "new/x", {"new/"}},
        {"new/.../../p.xml", AtEnd::FOLLOW, "new/p.xml", {"new/"}},
        {"n1/n2/../../n3/p.xml", AtEnd::KEEP, "n3/p.xml", {"n3/"}},
        {"L/../new/..//./x", AtEnd::FOLLOW, "s/x"},
        {"L/new/../p.xml", AtEnd::FOLLOW, "s/deep/p.xml"},
        {"D/../a.xml", AtEnd::FOLLOW, nullptr, {}, "на пути символическая ссылка, которая никуда не ведёт"},
        {"loop1/../a.xml", AtEnd::FOLLOW, nullptr, {}, "слишком длинная цепочка символических ссылок"},
        {"loop1", AtEnd::FOLLOW, nullptr, {}, "слишком длинная цепочка символических ссылок"},
        {"a.xml/../a.xml", AtEnd::FOLLOW, nullptr, {}, "часть пути — файл, а не папка"},
        {tooLong.c_str(), AtEnd::FOLLOW, nullptr, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        TempDir dir("place");
        plantLinks(dir.path());
        auto expected = entriesBelow(dir.path());
        auto place = OutputPlace::of(dir / c.path, c.atEnd);
        try {
            writeAsFound(place, "written");
            EXPECT_NE(c.written, nullptr) << "written";
        } catch (const mirt::platform::PathLookFailure& e) {
            EXPECT_EQ(c.written, nullptr);
            EXPECT_STREQ(e.what(), c.reason);
            EXPECT_TRUE(e.noFileCanBeThere());
        } catch (const std::system_error& e) {
            EXPECT_EQ(c.written, nullptr);
            EXPECT_STREQ(c.reason, "") << e.what();
        }
        if (c.written) {
            EXPECT_EQ(slurp(dir / c.written), "written");
            // a link the write replaced is a file now
            std::erase_if(expected,
                          [&](const std::string& e) { return e.starts_with(std::string(c.written) + " -> "); });
            expected.insert(c.written);
        }
        expected.insert(c.made.begin(), c.made.end());
        EXPECT_EQ(entriesBelow(dir.path()), expected);
    }
}

// The path as the write takes it: each missing folder and the ".." that leads back out of it taken out
// (the path then absolute), so that what follows is looked for where the write finds it and the path
// said names the file written; any other path is left as it is.
TEST(OutputPlace, ItsPathIsThePathAsTheWriteTakesIt) {
    TempDir dir("as-made");
    plantLinks(dir.path());
    const struct {
        const char* path;  // below the folder
        const char* made;  // below the folder
    } cases[] = {
        {"a.xml", "a.xml"},
        {"new/../sl.xml", "sl.xml"},
        {"n1/n2/../../sl.xml", "sl.xml"},
        {"new/./../sl.xml", "sl.xml"},
        {"new//..//sl.xml", "/sl.xml"},
        {"new/..", ""},
        {"new/x/../../y/", "y/"},
        {"new/../new/../a.xml", "a.xml"},
        {"new/../L/../a.xml", "L/../a.xml"},
        {"L/../new/../a.xml", "L/../a.xml"},
        {"new/../loop1/../a.xml", "loop1/../a.xml"},
        {"new/x/../p.xml", "new/p.xml"},
        {"new/x/y/../../p.xml", "new/p.xml"},
        {"new/x/../y/../p.xml", "new/p.xml"},
        // where the system looks no further: as it is
        {"s/deep/../../a.xml", "s/deep/../../a.xml"},
        {"loop1/../a.xml", "loop1/../a.xml"},
        {"a.xml/../a.xml", "a.xml/../a.xml"},
        {"D/../a.xml", "D/../a.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(OutputPlace::of(dir / c.path, AtEnd::KEEP).path().native(), dir.path().native() + "/" + c.made);
    }
    EXPECT_EQ(OutputPlace::of("x/y/p.xml", AtEnd::KEEP).path().native(), "x/y/p.xml") << "no .. leads back";
    EXPECT_EQ(OutputPlace::of("/new-nowhere/../..", AtEnd::KEEP).path().native(), "/..");
}

// What the checks took is all a write may replace: a name found free takes no file put there since,
// nor does a file the checks read once another stands in its place; the write fails (EEXIST), what
// is there stays, and no temporary file is left.
TEST(OutputPlace, AWriteReplacesNothingButWhatTheChecksTook) {
    TempDir dir("taken");
    auto place = OutputPlace::of(dir / "p.xml", AtEnd::FOLLOW);
    ASSERT_EQ(place.look()->kind, mirt::platform::FileKind::MISSING);
    writeFile(dir / "p.xml", "<report/>");
    try {
        place.write("protocol");
        ADD_FAILURE() << "a report put at a free name was replaced";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::file_exists);
    }
    EXPECT_EQ(slurp(dir / "p.xml"), "<report/>");

    writeFile(dir / "old.xml", "<old/>");
    auto old = OutputPlace::of(dir / "old.xml", AtEnd::KEEP);
    old.mayReplace(old.look()->identity);
    writeFile(dir / "new.xml", "<report/>");
    fs::rename(dir / "new.xml", dir / "old.xml");
    EXPECT_THROW(old.write("protocol"), std::system_error);
    EXPECT_EQ(slurp(dir / "old.xml"), "<report/>");
    EXPECT_EQ(mirt::testing::namesIn(dir.path()), (std::vector<std::string>{"old.xml", "p.xml"}));
}

// What is at the name as the file goes into place is taken as the checks take it, whatever the checks
// found there: a regular file by what it holds now (the judge: another run's protocol goes, a report
// stays), a link, a pipe or a socket at a place the program made goes, anything else stays. What may
// not go is where it was, the judge's refusal or EEXIST comes out, and no temporary file is left.
TEST(OutputPlace, WhatIsAtTheNameAsTheFileGoesIntoPlaceIsTakenAsTheChecksTakeIt) {
    const auto report = [](const fs::path& at) { writeFile(at, "<report/>"); };
    const auto protocol = [](const fs::path& at) { writeFile(at, "<protocol/>"); };
    const struct {
        const char* name;
        const char* found;  // what the checks found at p.xml (none: nothing)
        std::function<void(const fs::path&)> meanwhile;
        AtEnd atEnd;
        const char* after;  // p.xml after the write, "->" for the link put there
        const char* refusal;
    } cases[] = {
        {"a free name another run's protocol took", nullptr, protocol, AtEnd::FOLLOW, "written", nullptr},
        {"a free name a report took", nullptr, report, AtEnd::FOLLOW, "<report/>", "a report"},
        {"an earlier protocol swapped for a report", "<protocol/>",
         [&](const fs::path& at) {
             report(at.parent_path() / "r.xml");
             fs::rename(at.parent_path() / "r.xml", at);
         },
         AtEnd::KEEP, "<report/>", "a report"},
        {"an empty file written into a report", "", report, AtEnd::FOLLOW, "<report/>", "a report"},
        {"an earlier protocol swapped for another run's", "<protocol/>",
         [&](const fs::path& at) {
             protocol(at.parent_path() / "o.xml");
             fs::rename(at.parent_path() / "o.xml", at);
         },
         AtEnd::FOLLOW, "written", nullptr},
        {"a link put at a name the program made", nullptr, [](const fs::path& at) { fs::create_symlink("r.xml", at); },
         AtEnd::KEEP, "written", nullptr},
        {"a link put at a name the user named", nullptr, [](const fs::path& at) { fs::create_symlink("r.xml", at); },
         AtEnd::FOLLOW, "->", "EEXIST"},
        {"a folder put at the name", nullptr, [](const fs::path& at) { fs::create_directory(at); }, AtEnd::KEEP,
         nullptr, "EISDIR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("taken-at-the-name");
        const fs::path at = dir / "p.xml";
        if (c.found) writeFile(at, c.found);
        auto place = OutputPlace::of(at, c.atEnd);
        if (const auto there = place.look(); there && there->kind != mirt::platform::FileKind::MISSING)
            place.mayReplace(there->identity);
        c.meanwhile(at);
        const auto before = mirt::testing::namesIn(dir.path());
        std::string refused;
        try {
            place.write("written", [](std::FILE* file, const std::error_code&) {
                char start[16] = {};
                if (file && std::fread(start, 1, sizeof start - 1, file) > 0 &&
                    std::string(start).starts_with("<report"))
                    throw std::runtime_error("a report");
            });
        } catch (const std::system_error& e) {
            refused = e.code() == std::errc::file_exists      ? "EEXIST"
                      : e.code() == std::errc::is_a_directory ? "EISDIR"
                                                              : e.what();
        } catch (const std::runtime_error& e) {
            refused = e.what();
        }
        EXPECT_EQ(refused, c.refusal ? c.refusal : "");
        if (!c.after)
            EXPECT_TRUE(fs::is_directory(at));
        else if (std::string(c.after) == "->")
            EXPECT_TRUE(fs::is_symlink(at));
        else
            EXPECT_EQ(slurp(at), c.after);
        EXPECT_EQ(mirt::testing::namesIn(dir.path()), before) << "a temporary or what was replaced left";
    }
}

// The write works in the folders the walk found, held open: a link on the way taken away or put
// elsewhere since leads it nowhere else.
TEST(OutputPlace, AWriteGoesIntoTheFolderTheWalkFound) {
    const struct {
        const char* name;
        const char* path;
        std::function<void(const fs::path&)> meanwhile;
        const char* written;
    } cases[] = {
        {"L/.. once L is a folder of its own", "L/../p.xml",
         [](const fs::path& dir) {
             fs::remove(dir / "L");
             fs::create_directory(dir / "L");
         },
         "s/p.xml"},
        {"L/.. once L is gone", "L/../p.xml", [](const fs::path& dir) { fs::remove(dir / "L"); }, "s/p.xml"},
        {"a file through L once L leads elsewhere", "L/p.xml",
         [](const fs::path& dir) {
             fs::remove(dir / "L");
             fs::create_directory_symlink(".", dir / "L");
         },
         "s/deep/p.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("held");
        plantLinks(dir.path());
        writeFile(dir / "p.xml", "<report/>");
        auto place = OutputPlace::of(dir / c.path, AtEnd::FOLLOW);
        ASSERT_EQ(place.look()->kind, mirt::platform::FileKind::MISSING);
        c.meanwhile(dir.path());
        place.write("protocol");
        EXPECT_EQ(slurp(dir / c.written), "protocol");
        EXPECT_EQ(slurp(dir / "p.xml"), "<report/>");
    }
}

// The folders made are taken away again where they are still empty and the ones made: a folder that
// another program filled since stays, and so do those above it.
TEST(OutputPlace, FoldersMadeGoAgainWhileEmpty) {
    TempDir dir("made");
    const auto folder = OutputPlace::of(dir / "n1/n2/n3/", AtEnd::FOLLOW);
    folder.makeFolders();
    ASSERT_TRUE(fs::is_directory(dir / "n1/n2/n3"));
    folder.removeFoldersMade();
    EXPECT_FALSE(fs::exists(dir / "n1"));

    folder.makeFolders();
    writeFile(dir / "n1/n2/kept", "");
    folder.removeFoldersMade();
    EXPECT_EQ(entriesBelow(dir.path()), (std::set<std::string>{"n1/", "n1/n2/", "n1/n2/kept"}));
}

// A path that takes a descriptor of the process (at its end or on its way, by any of its folders of
// descriptors) is the caller's only where the caller handed it (the tests' standard output); one the
// process opened itself, a file or a folder, is refused, and names no folder a protocol's name would
// go into.
TEST(OutputPlace, ADescriptorIsTheCallersOnlyWhereTheCallerHandedIt) {
    TempDir dir("descriptors");
    writeFile(dir / "f.txt", "");
    const int file = ::open((dir / "f.txt").c_str(), O_WRONLY | O_CLOEXEC);
    const int folder = ::open(dir.path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    ASSERT_GE(folder, 0);
    // another thread's folder of descriptors is the process's too
    std::promise<pid_t> started;
    std::promise<void> done;
    std::thread other([&] {
        started.set_value(::gettid());
        done.get_future().wait();
    });
    const std::string own = std::to_string(file), ownFolder = std::to_string(folder),
                      thread = std::to_string(started.get_future().get());
    using Refusal = OutputPlace::DescriptorRefusal;
    const struct {
        std::string path;
        Refusal refusal;
        std::optional<int> callers;
    } cases[] = {
        {"/dev/stdout", Refusal::NONE, 1},
        {"/proc/self/fd/1", Refusal::NONE, 1},
        {"/dev/fd/" + own, Refusal::PROGRAMS_OWN, std::nullopt},
        {"/proc/self/task/" + thread + "/fd/" + own, Refusal::PROGRAMS_OWN, std::nullopt},
        {"/dev/fd/" + ownFolder, Refusal::PROGRAMS_OWN, std::nullopt},
        {"/proc/self/fd/" + ownFolder + "/p.xml", Refusal::PROGRAMS_OWN, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const OutputPlace place = OutputPlace::of(c.path, AtEnd::FOLLOW);
        EXPECT_EQ(place.descriptorRefusal(), c.refusal);
        EXPECT_EQ(place.callersDescriptor(), c.callers);
        EXPECT_FALSE(place.isFolder());
        EXPECT_EQ(place.path(), fs::path(c.path));
    }
    // handed on by a run whose path named them at another number, which this process opened: the run's
    // spelling taken as that run takes it, at the end or on the way, written as that run would write
    const struct {
        std::string path;
        OutputPlace::HandedAs handed;
        std::string written;  // the file of the test's folder the protocol lands in
    } handedCases[] = {
        {"/dev/fd/5", {5, file}, "f.txt"},
        {"/proc/self/fd/9", {9, file}, "f.txt"},
        {"/dev/fd/7/p.xml", {7, folder}, "p.xml"},
    };
    for (const auto& c : handedCases) {
        SCOPED_TRACE(c.path);
        ASSERT_EQ(::ftruncate(file, 0), 0);
        ASSERT_EQ(::lseek(file, 0, SEEK_SET), 0);
        const OutputPlace handed = OutputPlace::of(c.path, AtEnd::FOLLOW, c.handed);
        EXPECT_EQ(handed.descriptorRefusal(), Refusal::NONE);
        EXPECT_EQ(handed.callersDescriptor(), c.handed.here);
        EXPECT_EQ(handed.path(), fs::path(c.path));
        handed.write("protocol");
        EXPECT_EQ(slurp(dir / c.written), "protocol");
        fs::remove(dir / "p.xml");
        EXPECT_EQ(entriesBelow(dir.path()), std::set<std::string>{"f.txt"});
    }
    done.set_value();
    other.join();
    ::close(file);
    ::close(folder);
}

#endif

}  // namespace
