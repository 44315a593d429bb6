#include "platform/File.h"

#include "reading/InputFileLoader.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"
#include "xml/RootElement.h"
#include "xml/XercesTestRuntime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#ifdef __linux__
#include <fcntl.h>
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
            EXPECT_EQ(mirt::testing::exitCodeWithin(mirt::testing::timeBound(10),
                                                    [&] { return opens(node, [&] { opener.open(node); }) ? 1 : 0; }),
                      0);
        }
}

// A pipe put at the path between the look and the open is neither waited on nor kept open.
TEST(OpenRegularFile, APipeSwappedInAfterTheLookIsNotWaitedOn) {
    TempDir dir("swapped");
    const fs::path path = dir / "r.xml", file = dir / "file", pipe = dir / "pipe";
    const auto result = mirt::testing::exitCodeWithin(mirt::testing::timeBound(20), [&] {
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
#endif

}  // namespace
