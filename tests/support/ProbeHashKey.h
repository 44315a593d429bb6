#pragma once

// The key of a probe's process (a program a test runs to see what a key changes): MIRT_HASH_KEY's
// where it is set, else one drawn, as the checker's start takes it.

#include "platform/SystemRandom.h"
#include "values/KeyedHash.h"

#include <cstdlib>

namespace mirt::testing {

// False where MIRT_HASH_KEY is set but is no key the process can use.
inline bool settleProbeHashKey() {
    if (const char* text = std::getenv("MIRT_HASH_KEY")) {
        const auto key = values::hashKeyFromText(text);
        return key && values::useProcessHashKey(*key);
    }
    values::settleProcessHashKey(platform::systemRandomBytes);
    return true;
}

}  // namespace mirt::testing
