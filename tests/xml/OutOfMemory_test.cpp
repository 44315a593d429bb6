#include "xml/OutOfMemory.h"

#include "xml/XmlDocumentUnmarshalException.h"
#include "support/HoldingShimPreload.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <xercesc/util/OutOfMemoryException.hpp>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef __linux__
#include <sys/wait.h>
#endif

namespace {

using mirt::xml::outOfMemory;

// `outer` thrown with the failure `inner` nested in it.
template <class Outer>
std::exception_ptr around(std::exception_ptr inner, Outer outer) {
    try {
        std::rethrow_exception(inner);
    } catch (...) {
        try {
            std::throw_with_nested(outer);
        } catch (...) {
            return std::current_exception();
        }
    }
}

// A failed allocation is found however deep the failures that wrap it hold it, nested or held,
// the parser's own kind too; a failure that holds none is not one.
TEST(OutOfMemory, AFailedAllocationIsFoundWhereverItIsHeld) {
    const auto memory = std::make_exception_ptr(std::bad_alloc());
    const auto parsers = std::make_exception_ptr(xercesc::OutOfMemoryException());
    const auto other = std::make_exception_ptr(std::runtime_error("строка 1: ошибка"));
    const auto held = [](std::exception_ptr cause) {
        return std::make_exception_ptr(mirt::xml::XmlDocumentUnmarshalException("Ошибка чтения", cause));
    };
    const struct {
        const char* name;
        std::exception_ptr failure;
        bool found;
    } cases[] = {
        {"std::bad_alloc", memory, true},
        {"an array too long for memory", std::make_exception_ptr(std::bad_array_new_length()), true},
        {"the parser's OutOfMemoryException", parsers, true},
        {"nested", around(memory, std::runtime_error("Ошибка при обработке пачки ЗЛ")), true},
        {"nested twice", around(around(memory, std::runtime_error("a")), std::invalid_argument("b")), true},
        {"held", held(memory), true},
        {"the parser's, held and nested", around(held(parsers), std::runtime_error("Документ не прочитан")), true},
        {"nested below a held cause", held(around(memory, std::runtime_error("a"))), true},
        {"another failure", other, false},
        {"another failure, nested and held", around(held(other), std::runtime_error("a")), false},
        {"a held cause of none", held(nullptr), false},
        {"no failure of the standard's kinds", std::make_exception_ptr(42), false},
        {"none", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outOfMemory(c.failure), c.found);
        if (!c.failure) continue;
        try {
            try {
                std::rethrow_exception(c.failure);
            } catch (...) {
                mirt::xml::passOutOfMemory();
            }
            EXPECT_FALSE(c.found) << "passed on as it was";
        } catch (const std::bad_alloc&) {
            EXPECT_TRUE(c.found);
        }
    }
}

}  // namespace

#if defined(MIRT_OOM_PROBE) && defined(MIRT_HOLDING_SHIM) && !defined(MIRT_TEST_SANITIZED)
// What ran out of memory is made again as it must be, in a process of its own whose allocations
// the shim fails one at a time (support/OutOfMemoryProbe.cpp): a Xerces-C start that ran out is
// undone, and the next start makes the library anew, over which a schema set checks a report (it
// failed every later time, the library counting the failed start started); a start ahead of the
// first use that ran out is that use's failure, and the next one starts anew; a schema set that ran
// out is made by its next use, not failed for good, nor failed again once made; a cache refresh that ran
// out as it was set up is left out, said once.
namespace {

int probe(const std::vector<std::string>& args) {
    std::string command = mirt::testing::holdingShimPreload() + " " + mirt::testing::shellQuote(MIRT_OOM_PROBE);
    for (const auto& a : args) command += " " + mirt::testing::shellQuote(a);
    const int status = std::system((command + " 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(OutOfMemory, AStartThatRanOutIsMadeAnewByTheNext) {
    const std::string report = std::string(MIRT_SOURCE_DIR) + "/samples/valid.xml";
    for (const char* mode : {"start", "ahead"}) {
        SCOPED_TRACE(mode);
        int points = 0;
        for (long i = 1;; i += 37, ++points) {
            const int code = probe({mode, std::to_string(i), report});
            if (code == 3) break;
            ASSERT_EQ(code, 0) << "the start's allocation " << i;
        }
        EXPECT_GT(points, 10) << "the start made too few allocations to fail";
    }
}

TEST(OutOfMemory, ASchemaSetThatRanOutIsMadeByItsNextUse) {
    EXPECT_EQ(probe({"schema-set", "97", std::string(MIRT_SOURCE_DIR) + "/samples/valid.xml"}), 0);
}

// The cache refresh's set-up that runs out, for its schedule, its first time or its thread, leaves
// out the refresh alone and says so once; where it runs all the same, it says nothing; the start goes
// on.
TEST(OutOfMemory, ARefreshThatRanOutAsItStartsCostsTheRefreshAlone) { EXPECT_EQ(probe({"refresh", "1"}), 0); }

}  // namespace
#endif
