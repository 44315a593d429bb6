/*
 * Checks the kernel32 binding on the platform the test is built for: bound on Windows, null
 * elsewhere. On Windows it also sends one long line through WindowsConsoleWriter to a real console
 * screen buffer. A recording wrapper stands between the two, forwarding to the real API and
 * keeping what was asked and what came back, so the split into calls can be asserted afterwards.
 */
#include "log/Kernel32.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

using namespace mirt::log;

TEST(Kernel32, BoundOnlyOnWindows) {
#ifdef _WIN32
    EXPECT_NE(kernel32(), nullptr);
    EXPECT_TRUE(isWindows(operatingSystemName()));
#else
    EXPECT_EQ(kernel32(), nullptr);
    EXPECT_FALSE(isWindows(operatingSystemName()));
#endif
}

#ifdef _WIN32

// kernel32 with standard output replaced by a hidden console screen buffer, so that the
// console road runs whatever the test's own output is; records each WriteConsoleW call.
class ScreenBufferConsole final : public ConsoleApi {
public:
    struct Call {
        std::uint32_t count;
        std::uint32_t written;
        bool ok;
    };

    // The handle is borrowed: the test that created the buffer closes it.
    explicit ScreenBufferConsole(HANDLE buffer) : buffer_(buffer) {}
    Handle getStdHandle(std::int32_t) override { return reinterpret_cast<Handle>(buffer_); }
    bool getConsoleMode(Handle handle, std::uint32_t& mode) override { return real_->getConsoleMode(handle, mode); }
    bool writeConsoleW(Handle handle, const char16_t* units, std::uint32_t count, std::uint32_t& written) override {
        const bool ok = real_->writeConsoleW(handle, units, count, written);
        calls.push_back({count, written, ok});
        return ok;
    }

    std::vector<Call> calls;

private:
    std::shared_ptr<ConsoleApi> real_ = kernel32();
    HANDLE buffer_;
};

TEST(Kernel32, LongLineInThreeRealConsoleCalls) {
    const auto newBuffer = [] {
        return ::CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                           CONSOLE_TEXTMODE_BUFFER, nullptr);
    };
    // A screen buffer needs an attached console, so a process without one allocates its own and
    // tries again; only a console allocated here is freed.
    HANDLE buffer = newBuffer();
    bool allocated = false;
    if (buffer == INVALID_HANDLE_VALUE && ::AllocConsole()) {
        allocated = true;
        buffer = newBuffer();
    }
    if (buffer == INVALID_HANDLE_VALUE) {
        if (allocated) ::FreeConsole();
        GTEST_SKIP() << "no console here";
    }
    auto console = std::make_shared<ScreenBufferConsole>(buffer);
    WindowsConsoleWriter writer(console, true, nullptr);
    ASSERT_TRUE(writer.isConsole());
    std::string line;
    for (int i = 0; i < 19999; ++i) line += "Ж";
    writer.write(line + "\n");
    // An empty write must add no fourth call.
    writer.write("");
    ::CloseHandle(buffer);
    if (allocated) ::FreeConsole();

    ASSERT_EQ(console->calls.size(), 3u);
    // 19999 letters of one UTF-16 unit each plus the newline make 20000 units: 8192 + 8192 leaves
    // 3616.
    const std::uint32_t counts[] = {8192, 8192, 3616};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(console->calls[i].count, counts[i]);
        EXPECT_TRUE(console->calls[i].ok);
        EXPECT_EQ(console->calls[i].written, counts[i]);
    }
}

#endif

}  // namespace
