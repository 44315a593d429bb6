#pragma once

#include <exception>
#include <memory>
#include <new>
#include <utility>

namespace mirt::xml {

// Whether a failure is a failed allocation, or holds one as its cause however deep (nested, or a
// cause held): std::bad_alloc, or Xerces-C's OutOfMemoryException, which its memory manager throws
// for one.
bool outOfMemory(const std::exception_ptr& failure);

// Throws std::bad_alloc where the failure being handled is outOfMemory: a check that found no
// memory fails as one, whatever wrapped the failure on its way.
void passOutOfMemory();

// Runs `work` over what `owner` holds (a parser, a grammar pool) and answers what it answers; where
// it ends for want of memory, what `owner` holds is never destroyed, its memory kept (Xerces-C
// leaves its objects unfit for their clean-up then, and its parsers skip their own: their
// destruction may crash), and the failure passes on as std::bad_alloc, whatever Xerces-C threw.
template <class T, class Work>
decltype(auto) keptOnOutOfMemory(std::unique_ptr<T>& owner, Work&& work) {
    try {
        return std::forward<Work>(work)();
    } catch (...) {
        if (outOfMemory(std::current_exception())) {
            (void)owner.release();
            throw std::bad_alloc();
        }
        throw;
    }
}

}  // namespace mirt::xml
