/*
 * Checks the console writer without a real console: a fake of the system calls records what it is
 * given, and a capturing writer takes the text when the console is not used. Long text is cut into
 * pieces of UTF-16 units before it is written, and the cutting, the conversion and the recognition
 * of the system's name are also tested on their own.
 */
#include "log/WindowsConsoleWriter.h"

#include "values/Utf16.h"

#include "support/CapturingLineWriter.h"

#include <gtest/gtest.h>

namespace {

using namespace mirt::log;

// Each piece is an offset and a length: 20000 units give two full pieces and 20000 - 16384 = 3616
// in the third. A length of 0 gives no piece, and an exact 8192 leaves no empty one behind.
TEST(ConsoleChunking, PiecesOfAtMost8192Units) {
    const std::pair<std::size_t, std::vector<Utf16Chunk>> cases[] = {
        {20000, {{0, 8192}, {8192, 8192}, {16384, 3616}}},
        {0, {}},
        {1, {{0, 1}}},
        {8192, {{0, 8192}}},
        {8193, {{0, 8192}, {8192, 1}}},
    };
    for (const auto& [length, expected] : cases) {
        SCOPED_TRACE(length);
        EXPECT_EQ(chunkUtf16(length), expected);
    }
}

class FakeConsole final : public ConsoleApi {
public:
    Handle handle = 42;
    bool consoleMode = true;
    int handleCalls = 0;
    std::vector<std::u16string> writes;

    Handle getStdHandle(std::int32_t which) override {
        ++handleCalls;
        // -11 is the Windows number for the standard output handle.
        EXPECT_EQ(which, -11);
        return handle;
    }
    bool getConsoleMode(Handle h, std::uint32_t&) override { return h == handle && consoleMode; }
    bool writeConsoleW(Handle h, const char16_t* units, std::uint32_t count, std::uint32_t& written) override {
        EXPECT_EQ(h, handle);
        // The units are copied, as the pointer need not stay valid after the call.
        writes.emplace_back(units, count);
        written = count;
        return false;  // the result is not looked at
    }
};

// The console is taken only if the system is Windows, the handle is neither 0 nor -1, and the
// console mode can be read; any other case sends the text unchanged to the fallback writer.
TEST(WindowsConsoleWriter, ChoosesTheRoadOnce) {
    struct Case {
        const char* name;
        bool windows;
        FakeConsole::Handle handle;
        bool consoleMode;
        bool expectConsole;
    };
    const Case cases[] = {
        {"console", true, 42, true, true},       {"redirected", true, 42, false, false},
        {"null handle", true, 0, true, false},   {"invalid handle", true, -1, true, false},
        {"not windows", false, 42, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto api = std::make_shared<FakeConsole>();
        api->handle = c.handle;
        api->consoleMode = c.consoleMode;
        std::string streamed;
        WindowsConsoleWriter writer(api, c.windows, std::make_unique<mirt::testing::CapturingLineWriter>(streamed));
        EXPECT_EQ(writer.isConsole(), c.expectConsole);
        writer.write("Ошибка\n");
        if (c.expectConsole) {
            ASSERT_EQ(api->writes.size(), 1u);
            EXPECT_EQ(api->writes[0], u"Ошибка\n");
            EXPECT_TRUE(streamed.empty());
        } else {
            EXPECT_TRUE(api->writes.empty());
            EXPECT_EQ(streamed, "Ошибка\n");
        }
        // Outside Windows the system calls must not even be tried.
        if (!c.windows) {
            EXPECT_EQ(api->handleCalls, 0);
        }
    }
}

TEST(WindowsConsoleWriter, LongLineInThreeCallsAndEmptyLineInNone) {
    auto api = std::make_shared<FakeConsole>();
    std::string streamed;
    WindowsConsoleWriter writer(api, true, std::make_unique<mirt::testing::CapturingLineWriter>(streamed));
    // With the line feed the text is 20000 units long, so it is written as 8192, 8192 and 3616.
    writer.write(std::string(19999, 'x') + "\n");
    ASSERT_EQ(api->writes.size(), 3u);
    EXPECT_EQ(api->writes[0].size(), 8192u);
    EXPECT_EQ(api->writes[1].size(), 8192u);
    EXPECT_EQ(api->writes[2].size(), 3616u);
    writer.write("");
    EXPECT_EQ(api->writes.size(), 3u);
}

// The emoji lies outside the basic plane and becomes a surrogate pair, and a byte that is not
// valid UTF-8 becomes U+FFFD instead of an error. The case of the system's name does not matter.
TEST(WindowsConsoleWriter, Utf16AndOsName) {
    EXPECT_EQ(mirt::values::utf8ToUtf16("a€😀"), std::u16string(u"a€\xD83D\xDE00"));
    EXPECT_EQ(mirt::values::utf8ToUtf16("\xFF"), u"\uFFFD");
    for (const char* name : {"Windows 10", "WINDOWS SERVER", "Darwin"}) EXPECT_TRUE(isWindows(name)) << name;
    for (const char* name : {"Linux", "", "Mac OS X"}) EXPECT_FALSE(isWindows(name)) << name;
}

}  // namespace
