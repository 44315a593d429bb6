// The tests' entry: the process's hash key drawn first, as the checker's start draws it, then the
// suite.

#include "platform/Process.h"
#include "platform/SystemRandom.h"
#include "values/KeyedHash.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    mirt::platform::beginMain();
    mirt::values::settleProcessHashKey(mirt::platform::systemRandomBytes);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
