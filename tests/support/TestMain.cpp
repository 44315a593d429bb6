// The tests' entry: the process's hash key drawn first, as the checker's start draws it, then the
// suite. Started in the background of a script (`cmd &`), the program would find the interrupt
// ignored and hand that on to every checker it starts, which then keeps no thread for it: the tests
// start each as from a console, where one asks for it.

#include "platform/Process.h"
#include "platform/SystemRandom.h"
#include "values/KeyedHash.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#endif

int main(int argc, char** argv) {
    mirt::platform::beginMain();
#ifndef _WIN32
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGQUIT, SIG_DFL);
#endif
    mirt::values::settleProcessHashKey(mirt::platform::systemRandomBytes);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
