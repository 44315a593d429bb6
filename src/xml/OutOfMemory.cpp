/*
 * Follows a failure's chain of causes by rethrowing each link, until one proves to be a failed
 * allocation or the chain ends; passOutOfMemory asks this of the exception being handled now.
 */
#include "xml/OutOfMemory.h"

#include "values/HeldCause.h"

#include <xercesc/util/OutOfMemoryException.hpp>

#include <new>

namespace mirt::xml {

bool outOfMemory(const std::exception_ptr& failure) {
    std::exception_ptr at = failure;
    while (at) {
        try {
            std::rethrow_exception(at);
        } catch (const std::bad_alloc&) {
            return true;
        } catch (const xercesc::OutOfMemoryException&) {
            // Caught by its own type: it is no std::exception, and the last handler would answer
            // false.
            return true;
        } catch (const std::exception& e) {
            if (const auto* held = dynamic_cast<const values::HeldCause*>(&e); held && held->cause())
                at = held->cause();
            else if (const auto* nested = dynamic_cast<const std::nested_exception*>(&e))
                at = nested->nested_ptr();
            else
                at = nullptr;
        } catch (...) {
            return false;
        }
    }
    return false;
}

void passOutOfMemory() {
    if (outOfMemory(std::current_exception())) throw std::bad_alloc();
}

}  // namespace mirt::xml
