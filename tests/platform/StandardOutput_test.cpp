#include "platform/StandardOutput.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using mirt::platform::CrLfOutputBuffer;

// Every line feed reaches the target as CR LF, a CR LF already there once, whether the text comes
// in one write, character by character or with a CR LF cut between two writes; a flush reaches it.
TEST(CrLfOutputBuffer, EveryLineEndsInCrLf) {
    const struct {
        const char* name;
        std::vector<std::string> writes;
        std::string bytes;
    } cases[] = {
        {"lines of the banner",
         {"  МИРТ\nТекущая версия 0.2.0-SNAPSHOT\n"},
         "  МИРТ\r\nТекущая версия 0.2.0-SNAPSHOT\r\n"},
        {"empty lines", {"\n\na\n"}, "\r\n\r\na\r\n"},
        {"a log line, already CR LF", {"INFO  - Запуск\r\n"}, "INFO  - Запуск\r\n"},
        {"CR LF cut between writes", {"a\r", "\nb\n"}, "a\r\nb\r\n"},
        {"a CR alone stays", {"a\rb"}, "a\rb"},
        {"a CR in an earlier write", {"a\r", "b", "\n"}, "a\rb\r\n"},
        {"character by character", {"x", "\n", "\r", "\n", "y"}, "x\r\n\r\ny"},
        {"no line end", {"mirt-checker"}, "mirt-checker"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::stringbuf target;
        CrLfOutputBuffer lines(target);
        std::ostream out(&lines);
        for (const std::string& write : c.writes) {
            if (write.size() == 1)
                out.put(write[0]);
            else
                out << write;
        }
        out << std::flush;
        EXPECT_TRUE(out.good());
        EXPECT_EQ(target.str(), c.bytes);
    }
}

}  // namespace
