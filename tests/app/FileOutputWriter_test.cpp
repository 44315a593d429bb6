#include "app/FileOutputWriter.h"

#include "support/PlaceAt.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include "platform/AtomicWrite.h"
#include "platform/FileLock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using mirt::testing::AtEnd;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeAt;
namespace fs = std::filesystem;

std::size_t entriesIn(const fs::path& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
    return n;
}

TEST(FileOutputWriter, CreatesFoldersAndReplacesAtomically) {
    TempDir dir("writer");
    mirt::app::FileOutputWriter writer;
    const fs::path target = dir / "a/b/c/УПП_x.xml";
    writeAt(writer, target, std::string("\xEF\xBB\xBF<x>\r\n</x>", 12));
    EXPECT_EQ(slurp(target), std::string("\xEF\xBB\xBF<x>\r\n</x>", 12));
    writeAt(writer, target, "short");
    EXPECT_EQ(slurp(target), "short");
    writeAt(writer, target, "");
    EXPECT_EQ(slurp(target), "");
    EXPECT_EQ(entriesIn(target.parent_path()), 1u);
}

TEST(FileOutputWriter, FailureNamesThePathAndKeepsTheOldProtocol) {
    TempDir dir("writer");
    mirt::testing::writeFile(dir / "blocker", "file");
    fs::create_directories(dir / "folder.xml");
    mirt::app::FileOutputWriter writer;
    const struct {
        fs::path target;
        const char* reason;  // the cause, in the language of the check's messages
    } cases[] = {
#ifndef _WIN32
        {dir / "blocker/x.xml", "часть пути — файл, а не папка"},
#endif
        {dir / "folder.xml", "это папка, а не файл"},
    };
    for (const auto& [target, reason] : cases) {
        SCOPED_TRACE(target.string());
        try {
            writeAt(writer, target, "bytes");
            ADD_FAILURE() << "no failure";
        } catch (const mirt::app::OutputWriteError& e) {
            EXPECT_EQ(std::string(e.what()), "Failed to write output file: " + target.string());
            try {
                std::rethrow_if_nested(e);
                ADD_FAILURE() << "no cause";
            } catch (const std::exception& cause) {
                EXPECT_STREQ(cause.what(), reason);
            }
        }
    }
    EXPECT_EQ(slurp(dir / "blocker"), "file");
    EXPECT_EQ(entriesIn(dir.path()), 2u) << "no temporary left";
}

// With LinkAtOutput::REPLACE a link at the path is replaced by the protocol file, whatever it
// names; nothing it names is written, created or removed.
TEST(FileOutputWriter, ReplacingALinkLeavesWhatItNamesAsItWas) {
    TempDir dir("writer");
    mirt::testing::writeFile(dir / "real/old.xml", "old");
    fs::create_directories(dir / "real/folder");
    try {
        fs::create_symlink("real/old.xml", dir / "link.xml");
        fs::create_symlink(dir / "link.xml", dir / "chain.xml");
        fs::create_symlink("real/new.xml", dir / "dangling.xml");
        fs::create_directory_symlink("real/folder", dir / "folder.xml");
    } catch (const fs::filesystem_error& e) {
        GTEST_SKIP() << "no symbolic links here: " << e.what();
    }
    mirt::app::FileOutputWriter writer;
    for (const char* name : {"link.xml", "chain.xml", "dangling.xml", "folder.xml"}) {
        SCOPED_TRACE(name);
        writeAt(writer, dir / name, name, AtEnd::KEEP);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / name)));
        EXPECT_EQ(slurp(dir / name), name);
    }
    EXPECT_EQ(slurp(dir / "real/old.xml"), "old");
    EXPECT_FALSE(fs::exists(dir / "real/new.xml"));
    EXPECT_TRUE(fs::is_empty(dir / "real/folder"));
    EXPECT_EQ(entriesIn(dir / "real"), 2u);
}

// A run clears the leftovers of interrupted writes from a folder at its first write there only:
// listing a folder of many files at every write would make a folder run quadratic.
TEST(FileOutputWriter, ARunClearsAFoldersLeftoversAtItsFirstWriteThere) {
    TempDir dir("writer");
    const auto plantLeftover = [&](const fs::path& folder) {
        const fs::path leftover = folder / ".УПП_old.xml.999999-1.mirt-tmp";
        mirt::testing::writeFile(leftover, "partial");
        fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::minutes(2));
        return leftover;
    };
    mirt::app::FileOutputWriter run;
    const fs::path first = plantLeftover(dir / "first");
    writeAt(run, dir / "first/УПП_a.xml", "a");
    EXPECT_FALSE(fs::exists(first)) << "the first write into the folder clears it";
    const fs::path again = plantLeftover(dir / "first");
    writeAt(run, dir / "first/УПП_b.xml", "b");
    EXPECT_TRUE(fs::exists(again)) << "later writes of the run do not list the folder again";
    const fs::path second = plantLeftover(dir / "second");
    writeAt(run, dir / "second/УПП_a.xml", "a");
    EXPECT_FALSE(fs::exists(second)) << "another folder is cleared at the run's first write there";
    mirt::app::FileOutputWriter next;
    writeAt(next, dir / "first/УПП_c.xml", "c");
    EXPECT_FALSE(fs::exists(again)) << "the next run clears it";
}

#ifndef _WIN32

// A link stays a link and its file gets the protocol; a device or a pipe is written to and stays
// what it is.
TEST(FileOutputWriter, FollowsLinksAndWritesDevicesInPlace) {
    TempDir dir("writer");
    mirt::app::FileOutputWriter writer;
    fs::create_directories(dir / "real");
    mirt::testing::writeFile(dir / "real/old.xml", "old");
    fs::create_symlink("real/old.xml", dir / "link.xml");
    fs::create_symlink(dir / "link.xml", dir / "chain.xml");
    fs::create_symlink("real/new.xml", dir / "dangling.xml");
    const struct {
        const char* name;
        fs::path path;
        fs::path file;
    } links[] = {
        {"relative link", dir / "link.xml", dir / "real/old.xml"},
        {"link to a link", dir / "chain.xml", dir / "real/old.xml"},
        {"link to a file not yet there", dir / "dangling.xml", dir / "real/new.xml"},
    };
    for (const auto& c : links) {
        SCOPED_TRACE(c.name);
        writeAt(writer, c.path, c.name);
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(c.path)));
        EXPECT_EQ(slurp(c.file), c.name);
    }

    writeAt(writer, "/dev/null", "nothing");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    const fs::path fifo = dir / "pipe.xml";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] { received = slurp(fifo); });
    writeAt(writer, fifo, "through the pipe");
    reader.join();
    EXPECT_EQ(received, "through the pipe");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(entriesIn(dir.path()), 5u) << "no temporary left";
}

// A pipe or a socket planted where the program puts a protocol is replaced by the protocol file
// without being opened: the open of a pipe that nobody reads would wait for ever.
TEST(FileOutputWriter, APipeOrSocketAtAPathTheProgramMadeIsReplacedUnopened) {
    const struct {
        const char* name;
        bool (*plant)(const fs::path&);
    } cases[] = {
        {"a pipe", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
        {"a socket",
         [](const fs::path& p) {
             // bound by its name in its folder, in a child: an address holds 107 bytes, fewer than
             // the temporary folder's path may take
             const auto bound = mirt::testing::exitCodeWithin([&] {
                 sockaddr_un address{};
                 address.sun_family = AF_UNIX;
                 p.filename().native().copy(address.sun_path, sizeof address.sun_path - 1);
                 const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
                 return ::chdir(p.parent_path().c_str()) == 0 &&
                                ::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
                            ? 0
                            : 1;
             });
             return bound == 0 && fs::is_socket(fs::symlink_status(p));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("writer");
        const fs::path target = dir / "УПП_x.xml";
        ASSERT_TRUE(c.plant(target));
        const auto written = mirt::testing::exitCodeWithin([&] {
            mirt::app::FileOutputWriter writer;
            writeAt(writer, target, "protocol", AtEnd::KEEP);
            return 0;
        });
        EXPECT_EQ(written, 0) << "the write waited or failed";
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(target))) << "not replaced: reading it would wait";
        EXPECT_EQ(slurp(target), "protocol");
        EXPECT_EQ(entriesIn(dir.path()), 1u) << "no temporary left";
    }
}

// Killed in the middle of a protocol write, a run leaves at most a temporary file of a known
// name, which the next write into the folder removes once its writer is gone.
TEST(FileOutputWriter, AKilledWriteLeavesNothingTheNextWriteKeeps) {
    TempDir dir("writer");
    const std::string big(64u << 20, 'x');
    for (int attempt = 0; attempt < 3; ++attempt) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            mirt::app::FileOutputWriter writer;
            for (;;) writeAt(writer, dir / "УПП_big.xml", big);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30 + 40 * attempt));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    // a leftover of a killed writer, named as the writer names its temporary files
    mirt::testing::writeFile(dir / ".УПП_old.xml.999999-1.mirt-tmp", "partial");
    for (const auto& e : fs::directory_iterator(dir.path())) {
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(name == "УПП_big.xml" || mirt::platform::isAtomicWriteTemporary(name)) << name;
    }
    if (fs::exists(dir / "УПП_big.xml")) {
        EXPECT_EQ(fs::file_size(dir / "УПП_big.xml"), big.size());
    }

    // a temporary file still being written (locked) is kept, an abandoned one goes
    const fs::path live = dir / ".УПП_live.xml.1-1.mirt-tmp";
    mirt::testing::writeFile(live, "busy");
    mirt::platform::FileLock writing(live);
    ASSERT_TRUE(writing.lock(std::chrono::seconds(1)));
    const int folder = ::open(dir.path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    EXPECT_GE(mirt::platform::removeStaleTemporariesAt(folder, std::chrono::seconds(0),
                                                       {.mayGo = [](std::FILE*) { return true; }})
                  .removed,
              1u);
    ::close(folder);
    writing.unlock();
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir.path())) left.push_back(e.path().filename().string());
    std::erase(left, "УПП_big.xml");
    EXPECT_EQ(left, std::vector<std::string>{live.filename().string()});

    // a fresh leftover is left to its writer for a minute, then the next write removes it
    mirt::testing::writeFile(dir / ".УПП_old.xml.999999-2.mirt-tmp", "partial");
    mirt::app::FileOutputWriter later;
    writeAt(later, dir / "УПП_next.xml", "next");
    EXPECT_TRUE(fs::exists(dir / ".УПП_old.xml.999999-2.mirt-tmp"));
    fs::last_write_time(dir / ".УПП_old.xml.999999-2.mirt-tmp",
                        fs::file_time_type::clock::now() - std::chrono::minutes(2));
    mirt::app::FileOutputWriter last;
    writeAt(last, dir / "УПП_next.xml", "next");
    EXPECT_FALSE(fs::exists(dir / ".УПП_old.xml.999999-2.mirt-tmp"));
}

#endif

}  // namespace
