#pragma once

#include <string>

namespace mirt::testing {

// Runs f and returns the message of the failure of type E it throws ("" when it does not fail).
template <class E, class F>
std::string failureMessage(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "";
}

}  // namespace mirt::testing
