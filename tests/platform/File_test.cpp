#include "platform/File.h"
#include "platform/AtomicWrite.h"
#include "platform/OutputPlace.h"
#include "platform/FailureReason.h"

#include "reading/InputFileLoader.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"
#include "values/Utf16.h"
#include "xml/RootElement.h"
#include "xml/XercesTestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

#ifdef __linux__
#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using mirt::platform::AtLink;
using mirt::platform::OpenMode;
using mirt::platform::TargetKind;
using mirt::testing::TempDir;

// Whether a reason reads in the language of the program's messages: Cyrillic, and no Latin word
// but an errno's name ("EDOM").
bool readsInRussian(std::string_view reason) {
    if (reason.find('\xD0') == std::string_view::npos && reason.find('\xD1') == std::string_view::npos) return false;
    for (std::size_t at = 0; at < reason.size();) {
        const auto isLatin = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
        if (!isLatin(reason[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < reason.size() && (isLatin(reason[end]) || (reason[end] >= '0' && reason[end] <= '9'))) ++end;
        const std::string_view word = reason.substr(at, end - at);
        if (word.size() < 2 || word.front() != 'E' || !std::all_of(word.begin(), word.end(), [](char c) {
                return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            }))
            return false;
        at = end;
    }
    return true;
}

std::string reasonOf(int error, mirt::platform::FileUse use = mirt::platform::FileUse::WRITE) {
    return mirt::platform::failureReason(std::error_code(error, std::generic_category()), use);
}

// A path joined as text is the path operator/ makes, whatever the folder ends with.
TEST(JoinPath, IsThePathOperatorSlashMakes) {
    const struct {
        const char* folder;
        const char* name;
    } cases[] = {
        {"out", "УПП_a.xml"},
        {"out/", "УПП_a.xml"},
        {"a/b/c/d/e/", "УПП_a.xml"},
        {"a//", "x"},
        {"", "x"},
        {"/", "x"},
        {".", "x"},
        {"a/./b/", "c"},
        {"a/b", ""},
        {"a/b", "/abs"},
        {"a", "b/c"},
#ifdef _WIN32
        {"C:", "x"},
        {"C:\\", "x"},
        {"C:\\a\\", "x"},
        {"\\\\host\\share", "x"},
#endif
    };
    for (const auto& c : cases) {
        const std::filesystem::path folder = mirt::platform::pathFromText(c.folder);
        const std::filesystem::path name = mirt::platform::pathFromText(c.name);
        SCOPED_TRACE(std::string(c.folder) + " + " + c.name);
        EXPECT_EQ(mirt::platform::joinPath(folder, name).native(), (folder / name).native());
    }
    EXPECT_EQ(mirt::platform::absolutePath("x/y/").native(), std::filesystem::absolute("x/y/").native());
    EXPECT_EQ(mirt::platform::absolutePath("").native(), std::filesystem::path().native());
}

// Every errno reads in Russian, whatever the use: those a file operation gives with a reason of
// their own, any other with its name or number.
TEST(FailureReason, EveryErrnoReadsInRussian) {
    using mirt::platform::FileUse;
    std::string others;
    for (int code = 0; code < 256; ++code)
        for (const FileUse use : {FileUse::READ, FileUse::WRITE, FileUse::LIST})
            if (const std::string reason = reasonOf(code, use); !readsInRussian(reason)) {
                others += " " + std::to_string(code) + " (" + reason + ")";
                break;
            }
    EXPECT_TRUE(others.empty()) << "not in Russian:" << others;
    const struct {
        const char* name;
        int code;
    } own[] = {
#ifdef EDQUOT
        {"a disk quota exceeded", EDQUOT},
#endif
#ifdef ESTALE
        {"a network file gone", ESTALE},
#endif
        {"a file larger than the file system takes", EFBIG},
        {"a name or an operation the file system refuses", EINVAL},
        {"no device behind the file", ENXIO},
        {"a busy device", EBUSY},
        {"a program running from the file", ETXTBSY},
        {"a file too large to open", EOVERFLOW},
        {"a file already there", EEXIST},
        {"a move to another disk", EXDEV},
        {"a lock not to be had now", EWOULDBLOCK},
        {"an operation the file system lacks", EOPNOTSUPP},
    };
    for (const auto& row : own) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(reasonOf(row.code).starts_with("системная ошибка")) << reasonOf(row.code);
    }
    // a failure that sets no errno
    EXPECT_EQ(reasonOf(0), "причина неизвестна");
#if defined(__GLIBC__)
    EXPECT_EQ(reasonOf(EDOM), "системная ошибка EDOM");
#else
    EXPECT_EQ(reasonOf(EDOM), "системная ошибка с кодом " + std::to_string(EDOM));
#endif
}

#ifdef _WIN32
// A Windows error that a file operation gives reads as its errno does.
TEST(FailureReason, WindowsErrorsReadAsTheirErrnos) {
    const struct {
        DWORD error;
        std::string reason;
    } cases[] = {
        {ERROR_DISK_FULL, "на диске нет места"},
        {ERROR_FILENAME_EXCED_RANGE, "слишком длинный путь"},
        {ERROR_WRITE_PROTECT, "диск доступен только для чтения"},
        {ERROR_DIR_NOT_EMPTY, "папка не пуста"},
        {ERROR_ACCESS_DENIED, "нет прав на запись"},
        {ERROR_INVALID_PRINTER_NAME, "системная ошибка с кодом " + std::to_string(ERROR_INVALID_PRINTER_NAME)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(mirt::platform::failureReason(std::error_code(static_cast<int>(c.error), std::system_category()),
                                                mirt::platform::FileUse::WRITE),
                  c.reason);
    }
}
#endif

// A path longer than the system takes is refused for its length, whatever it names (on Windows:
// "not found" as the system says).
TEST(OpenRegularFile, APathTooLongIsRefusedForItsLength) {
    TempDir dir("long-path");
    fs::path path = dir.path();
    for (int i = 0; i < 25; ++i) path /= std::string(200, 'd');
    path /= "a.xml";
    for (const OpenMode mode : {OpenMode::READ, OpenMode::APPEND}) {
        SCOPED_TRACE(mode == OpenMode::READ ? "read" : "append");
        errno = 0;
        EXPECT_EQ(mirt::platform::openRegularFile(path, mode, AtLink::FOLLOW), nullptr);
        const int error = errno;
        EXPECT_EQ(error, ENAMETOOLONG);
        EXPECT_EQ(reasonOf(error, mirt::platform::FileUse::READ), "слишком длинный путь");
    }
}

#ifdef __linux__
// Whether `open` opened `node`, as inotify sees it.
bool opens(const fs::path& node, const std::function<void()>& open) {
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(watch, 0);
    EXPECT_GE(::inotify_add_watch(watch, node.c_str(), IN_OPEN), 0);
    open();
    alignas(inotify_event) char events[4096];
    const ssize_t read = ::read(watch, events, sizeof events);
    ::close(watch);
    return read > 0;
}

// A pipe or a device named as the input, the log or a file whose root is looked at is not opened
// at all (opening some devices acts on them: a tape rewinds, a terminal becomes the controlling
// one), nor waited on; what the path names is told.
TEST(OpenRegularFile, WhatIsPlainlyNoRegularFileIsNotOpened) {
    xml_test::ensureXerces();
    TempDir dir("not-regular");
    std::vector<fs::path> nodes{dir / "pipe.xml"};
    ASSERT_EQ(::mkfifo(nodes[0].c_str(), 0600), 0);
    // the null device under another name, where devices may be made
    if (::mknod((dir / "null.xml").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) nodes.push_back(dir / "null.xml");
    const struct {
        const char* name;
        std::function<void(const fs::path&)> open;
    } openers[] = {
        {"read, links followed",
         [](const fs::path& node) {
             TargetKind kind = TargetKind::MISSING;
             EXPECT_EQ(mirt::platform::openRegularFile(node, OpenMode::READ, AtLink::FOLLOW, &kind), nullptr);
             EXPECT_EQ(kind, TargetKind::OTHER);
         }},
        {"append, links refused",
         [](const fs::path& node) {
             TargetKind kind = TargetKind::MISSING;
             EXPECT_EQ(mirt::platform::openRegularFile(node, OpenMode::APPEND, AtLink::REFUSE, &kind), nullptr);
             EXPECT_EQ(kind, TargetKind::OTHER);
         }},
        {"the input of a check",
         [](const fs::path& node) { EXPECT_THROW(mirt::reading::InputFileLoader().loadFile(node), std::exception); }},
        {"the root element", [](const fs::path& node) { EXPECT_EQ(mirt::xml::readRootElement(node), std::nullopt); }},
    };
    for (const auto& node : nodes)
        for (const auto& opener : openers) {
            SCOPED_TRACE(node.filename().string() + ", " + opener.name);
            EXPECT_EQ(mirt::testing::exitCodeWithin([&] { return opens(node, [&] { opener.open(node); }) ? 1 : 0; }),
                      0);
        }
}

// A pipe put at the path between the look and the open is neither waited on nor kept open.
TEST(OpenRegularFile, APipeSwappedInAfterTheLookIsNotWaitedOn) {
    TempDir dir("swapped");
    const fs::path path = dir / "r.xml", file = dir / "file", pipe = dir / "pipe";
    const auto result = mirt::testing::exitCodeWithin([&] {
        std::atomic<bool> done{false};
        // the path names a regular file and a pipe in turn
        std::thread swapper([&] {
            for (unsigned i = 0; !done; ++i) {
                if (i % 2) {
                    mirt::testing::writeFile(file, "<r/>");
                    fs::rename(file, path);
                } else {
                    ::mkfifo(pipe.c_str(), 0600);
                    fs::rename(pipe, path);
                }
            }
        });
        int regular = 0, refused = 0;
        while (regular < 200 || refused < 200) {
            if (std::FILE* f = mirt::platform::openRegularFile(path, OpenMode::READ, AtLink::FOLLOW)) {
                struct stat st;
                if (::fstat(::fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) return 2;
                std::fclose(f);
                ++regular;
            } else {
                ++refused;
            }
        }
        done = true;
        swapper.join();
        return 0;
    });
    EXPECT_EQ(result, 0);
}

// A file handed open is read from its start, whatever its descriptor's offset; a descriptor of
// anything else answers nothing and says what it is.
TEST(ReopenRegularFile, AHandedFileIsReadFromItsStartAndNothingElse) {
    TempDir dir("reopen");
    mirt::testing::writeFile(dir / "r.xml", "<r/>");
    const int file = ::open((dir / "r.xml").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    char skipped[2];
    ASSERT_EQ(::read(file, skipped, 2), 2);
    std::FILE* in = mirt::platform::reopenRegularFile(file);
    ASSERT_NE(in, nullptr);
    char read[8] = {};
    EXPECT_EQ(std::fread(read, 1, sizeof read, in), 4u);
    EXPECT_STREQ(read, "<r/>");
    std::fclose(in);
    ::close(file);

    int pipe[2];
    ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
    const int folder = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    const struct {
        const char* name;
        int fd;
        TargetKind kind;
        int error;
    } refused[] = {
        {"pipe", pipe[0], TargetKind::OTHER, EINVAL},
        {"folder", folder, TargetKind::DIRECTORY, EINVAL},
        {"closed", 1 << 20, TargetKind::MISSING, EBADF},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        TargetKind kind = TargetKind::MISSING;
        errno = 0;
        EXPECT_EQ(mirt::platform::reopenRegularFile(c.fd, &kind), nullptr);
        EXPECT_EQ(errno, c.error);
        EXPECT_EQ(kind, c.kind);
    }
    for (const int fd : {pipe[0], pipe[1], folder}) ::close(fd);
}
#endif

#ifndef _WIN32
// The wait for the lines of the files in place (after Ctrl+C) ends as the last of them is said, not
// at its bound: a waiter already in its wait is woken.
TEST(WritesSaid, TheWaitEndsAsTheLastFileInPlaceIsSaid) {
    TempDir dir("writes said");
    const auto ended = mirt::testing::exitCodeWithin([&] {
        std::atomic<int> step{0};
        std::thread writer([&] {
            const mirt::platform::WritesSaid saying;
            mirt::platform::OutputPlace::of(dir / "УПП_r.xml", mirt::platform::OutputPlace::AtEnd::KEEP)
                .write("<УПП/>");
            step = 1;  // its line owed
            while (step != 2) std::this_thread::yield();
            // the waiter in its wait by now
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        });  // said as `saying` ends
        while (step != 1) std::this_thread::yield();
        step = 2;
        mirt::platform::awaitWritesSaid(std::chrono::hours(1));
        writer.join();
        return 0;
    });
    EXPECT_EQ(ended, 0) << "the wait ran on after the line was said";
}
#endif

#ifdef __linux__
// The names that appear in a folder while `act` runs (made, or renamed away), as inotify sees them.
std::vector<std::string> namesAppearingIn(const fs::path& folder, const std::function<void()>& act) {
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(watch, 0);
    EXPECT_GE(::inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_FROM), 0);
    act();
    std::vector<std::string> names;
    alignas(inotify_event) char events[64 * 1024];
    for (ssize_t read; (read = ::read(watch, events, sizeof events)) > 0;)
        for (const char* at = events; at < events + read;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len > 0 && std::find(names.begin(), names.end(), event->name) == names.end())
                names.emplace_back(event->name);
            at += sizeof(inotify_event) + event->len;
        }
    ::close(watch);
    return names;
}

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// The temporary file of an atomic write has a name of a bounded length whatever its target's (which
// may take all of the 255 bytes a file system allows): a short name whole, of a long one a part cut
// before a character where the name is UTF-8; one the cleaning of leftovers knows.
TEST(AtomicWrite, TheTemporaryNameFitsWhateverTheTargetsName) {
    const struct {
        const char* name;
        std::string target;
        bool whole;  // the temporary's name holds all of the target's
    } cases[] = {
        {"a short name", "УПП_x.xml", true},
        {"255 ASCII bytes", std::string(251, 'a') + ".xml", false},
        {"255 bytes of Cyrillic letters", "УПП_" + repeated("Я", 122) + ".xml", false},
        {"letters of four bytes", "a" + repeated("\U0001F600", 63) + ".x", false},
        {"letters of three bytes", "ab" + repeated("\u20AC", 83) + ".x", false},
        {"bytes of no UTF-8", std::string(251, '\x80') + ".xml", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LE(c.target.size(), 255u);
        TempDir dir("temporary-name");
        const fs::path target = dir / c.target;
        std::vector<std::string> temporaries = namesAppearingIn(dir.path(), [&] {
            EXPECT_NO_THROW(
                mirt::platform::OutputPlace::of(target, mirt::platform::OutputPlace::AtEnd::KEEP).write("<УПП/>"));
        });
        std::erase(temporaries, c.target);
        EXPECT_EQ(mirt::testing::slurp(target), "<УПП/>");
        EXPECT_EQ(mirt::testing::namesIn(dir.path()), std::vector<std::string>{c.target}) << "a temporary left";
        ASSERT_EQ(temporaries.size(), 1u);
        const std::string& temporary = temporaries.front();
        EXPECT_TRUE(mirt::platform::isAtomicWriteTemporary(temporary)) << temporary;
        EXPECT_LE(temporary.size(), 100u) << temporary;
        const std::size_t tail = temporary.rfind("." + std::to_string(::getpid()) + "-");
        ASSERT_NE(tail, std::string::npos) << temporary;
        const std::string part = temporary.substr(1, tail - 1);
        EXPECT_TRUE(temporary.starts_with(".") && c.target.starts_with(part)) << temporary;
        if (c.whole) {
            EXPECT_EQ(part, c.target);
        } else {
            EXPECT_GE(part.size(), 32u) << "the name's part of the temporary's";
        }
        if (mirt::values::validUtf8(c.target) == c.target) {
            EXPECT_EQ(mirt::values::validUtf8(part), part) << "cut inside a character";
        }
    }
}

// The leftovers of killed writes go once their writers are gone, of a long name too: named as this
// build names them, or whole, as earlier builds named them.
TEST(AtomicWrite, LeftoversOfEveryFormGo) {
    TempDir dir("leftovers");
    const std::string old = "." + std::string(200, 'o') + ".xml.999999-1.mirt-tmp",
                      cut = "." + std::string(64, 'n') + ".999999-2.mirt-tmp";
    for (const auto& name : {old, cut}) {
        mirt::testing::writeFile(dir / name, "partial");
        fs::last_write_time(dir / name, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    }
    mirt::testing::writeFile(dir / "УПП_x.xml", "<УПП/>");
    EXPECT_EQ(mirt::platform::OutputPlace::of(dir.path(), mirt::platform::OutputPlace::AtEnd::FOLLOW)
                  .removeStaleTemporaries({.mayGo = [](std::FILE*) { return true; }})
                  .removed,
              2u);
    EXPECT_EQ(mirt::testing::namesIn(dir.path()), std::vector<std::string>{"УПП_x.xml"});
}

// A leftover that may be a report (a write put it out of its name and ended before it put it back) goes
// back to the name its temporary's name tells, where that is free or holds a protocol no live writer
// holds, whatever its age once its writer has ended; else it stays, said. What holds no report goes
// once a minute old; a link there too. A leftover of a writer that may still be at work (this
// process) is left to it.
TEST(AtomicWrite, ALeftoverThatMayBeAReportGoesBackToItsName) {
    const std::string dead = "999999";
    const struct {
        const char* name;
        std::string temporary;
        const char* holds;               // the temporary: a report, a protocol, or a link (->)
        const char* atName;              // what is at p.xml: none, a report, a protocol, a protocol a writer holds
        std::vector<std::string> after;  // the folder's names after, "p.xml=<what it holds>"
        const char* said;                // "back", "kept" (with the name, or "kept?" without), or none
        bool justLeft = false;           // the temporary written now, not two minutes ago
    } cases[] = {
        {"a report, its name free",
         ".p.xml." + dead + "-1.mirt-tmp",
         "<report/>",
         nullptr,
         {"p.xml=<report/>"},
         "back"},
        {"a report a writer that has ended left just now",
         ".p.xml." + dead + "-1.mirt-tmp",
         "<report/>",
         nullptr,
         {"p.xml=<report/>"},
         "back",
         true},
        {"a report, its name a protocol",
         ".p.xml." + dead + "-1.mirt-tmp",
         "<report/>",
         "<protocol/>",
         {"p.xml=<report/>"},
         "back"},
        {"a report, its name another report",
         ".p.xml." + dead + "-1.mirt-tmp",
         "<report/>",
         "<report2/>",
         {".p.xml." + dead + "-1.mirt-tmp", "p.xml=<report2/>"},
         "kept"},
        {"a report, its name a protocol a live writer holds",
         ".p.xml." + dead + "-1.mirt-tmp",
         "<report/>",
         "held <protocol/>",
         {".p.xml." + dead + "-1.mirt-tmp", "p.xml=<protocol/>"},
         "kept"},
        {"a report, of a name told in part only",
         ".p.xml." + dead + "-1~.mirt-tmp",
         "<report/>",
         nullptr,
         {".p.xml." + dead + "-1~.mirt-tmp"},
         "kept?"},
        {"a report of a writer still at work",
         ".p.xml." + std::to_string(::getpid()) + "-1.mirt-tmp",
         "<report/>",
         nullptr,
         {".p.xml." + std::to_string(::getpid()) + "-1.mirt-tmp"},
         nullptr},
        {"a protocol, its name free", ".p.xml." + dead + "-1.mirt-tmp", "<protocol/>", nullptr, {}, nullptr},
        {"a link", ".p.xml." + dead + "-1.mirt-tmp", "->", nullptr, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("leftover-report");
        const fs::path temporary = dir / c.temporary;
        if (std::string(c.holds) == "->") {
            fs::create_symlink("p.xml", temporary);
            const struct timespec old[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, temporary.c_str(), old, AT_SYMLINK_NOFOLLOW), 0);
        } else {
            mirt::testing::writeFile(temporary, c.holds);
            if (!c.justLeft) fs::last_write_time(temporary, fs::file_time_type::clock::now() - std::chrono::minutes(2));
        }
        const std::string atName = c.atName ? c.atName : "";
        const bool held = atName.starts_with("held ");
        if (c.atName) mirt::testing::writeFile(dir / "p.xml", held ? atName.substr(5) : atName);
        const int writer = held ? ::open((dir / "p.xml").c_str(), O_RDONLY | O_CLOEXEC) : -1;
        if (held) {
            ASSERT_EQ(::flock(writer, LOCK_EX), 0);
        }
        const auto starts = [](std::FILE* file, const char* with) {
            char start[16] = {};
            return std::fread(start, 1, sizeof start - 1, file) > 0 && std::string(start).starts_with(with);
        };
        const auto swept =
            mirt::platform::OutputPlace::of(dir.path(), mirt::platform::OutputPlace::AtEnd::FOLLOW)
                .removeStaleTemporaries({.mayGo = [&](std::FILE* f) { return !starts(f, "<report"); },
                                         .givesWay = [&](std::FILE* f) { return starts(f, "<protocol"); }});
        if (writer >= 0) ::close(writer);
        std::vector<std::string> after;
        for (const auto& name : mirt::testing::namesIn(dir.path()))
            after.push_back(name == "p.xml" ? "p.xml=" + mirt::testing::slurp(dir / name) : name);
        EXPECT_EQ(after, c.after);
        const std::string said = !swept.putBack.empty()              ? "back"
                                 : swept.kept.empty()                ? ""
                                 : swept.kept.front().second.empty() ? "kept?"
                                                                     : "kept";
        EXPECT_EQ(said, c.said ? c.said : "");
        if (said == "back") {
            EXPECT_EQ(swept.putBack.front(), std::pair(fs::path(c.temporary), fs::path("p.xml")));
        } else if (said.starts_with("kept")) {
            EXPECT_EQ(swept.kept.front().first, fs::path(c.temporary));
        }
    }
}
#endif

#ifdef MIRT_ABANDONED_WRITE_PROBE
// A protocol's write cut short (Ctrl+C) where its temporary file has a name while it is written
// (Windows) leaves nothing once the process has ended: the file still open goes as it is closed.
TEST(AtomicWrite, WriteCutShortLeavesNoTemporaryFileOnceItsProcessEnds) {
    TempDir dir("abandoned write");
    const std::wstring command = L"\"\"" +
                                 mirt::platform::pathFromText(MIRT_ABANDONED_WRITE_PROBE).make_preferred().wstring() +
                                 L"\" \"" + dir.path().wstring() + L"\"\"";
    ASSERT_EQ(::_wsystem(command.c_str()), 130) << "3: the write ended before its temporary file was seen";
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir.path())) left.push_back(mirt::platform::utf8Path(entry.path()));
    EXPECT_EQ(left, std::vector<std::string>{});
}
#endif

}  // namespace
