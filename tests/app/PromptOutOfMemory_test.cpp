#include "support/HoldingShimPreload.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#if defined(MIRT_OOM_PROBE) && defined(MIRT_HOLDING_SHIM) && !defined(MIRT_TEST_SANITIZED)
#include <sys/wait.h>

namespace {

using mirt::testing::TempDir;

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// What the prompt says, typed `typed` and memory running out as it asks for an input path the times
// `failing` names (support/OutOfMemoryProbe.cpp, in a process of its own).
std::string promptSays(const TempDir& dir, const std::string& failing, const std::string& typed) {
    std::string command = "MIRT_LOG_DIR=" + mirt::testing::shellQuote((dir / "logs").string()) + " " +
                          mirt::testing::holdingShimPreload() + " " + mirt::testing::shellQuote(MIRT_OOM_PROBE) +
                          " prompt " + failing + " " + mirt::testing::shellQuote(typed);
    FILE* out = ::popen((command + " 2>&1").c_str(), "r");
    if (!out) return "the probe did not start";
    std::string said;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) said.append(buffer, n);
    const int status = ::pclose(out);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) said += "probe ended with " + std::to_string(status);
    return said;
}

// Memory that runs out as the prompt asks for a path loses that line and the prompt goes on; where it
// runs out again before a line is read the prompt ends, said once. Every line read between, taken or
// refused (an empty one, a missing file, one longer than any path), starts the count anew.
TEST(CheckCommandInteractive, AWantOfMemoryEndsThePromptOnlyWhereNoLineWasReadSinceTheLast) {
    TempDir dir("prompt-memory");
    const std::string lost = "ERROR Ошибка интерактивного режима: std::bad_alloc";
    const std::string ended = "ERROR Интерактивный режим завершен: std::bad_alloc";
    struct Case {
        const char* name;
        std::string typed;
        const char* failing;  // the askings at which memory runs out
        bool ends;            // the prompt ends for it, the rest unread
    };
    const Case cases[] = {
        {"no line between", "exit\n", "1,2", true},
        {"an empty line between", "\nexit\n", "1,3", false},
        {"a missing file between", (dir / "missing.xml").string() + "\nexit\n", "1,3", false},
        {"a line longer than any path between", std::string(PATH_MAX, 'p') + "\nexit\n", "1,3", false},
        {"a line between each", "\n\nexit\n", "1,3,5", false},
        {"lines between, then none", "\n\nexit\n", "1,3,4", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string said = promptSays(dir, c.failing, c.typed);
        const std::size_t failures = countOf(c.failing, ",") + 1;
        if (c.ends) {
            EXPECT_EQ(countOf(said, lost), failures - 1) << said;
            EXPECT_EQ(countOf(said, ended), 1u) << said;
            EXPECT_TRUE(said.ends_with(ended + "\nexit 2\n")) << said;
        } else {
            EXPECT_EQ(countOf(said, lost), failures) << said;
            EXPECT_EQ(countOf(said, ended), 0u) << said;
            EXPECT_TRUE(said.ends_with("INFO Работа приложения завершена.\nexit 0\n")) << said;
        }
    }
}

}  // namespace
#endif
