#include "xml/OutOfMemory.h"

#include "xml/XmlDocumentUnmarshalException.h"

#include <xercesc/util/OutOfMemoryException.hpp>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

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
