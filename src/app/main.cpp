/*
 * Prepares the process and its standard streams, then hands the arguments to the application.
 */
#include "platform/Process.h"
#include "app/MirtCheckerApplication.h"

#include <new>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    mirt::platform::beginMain();
    mirt::platform::outliveTheConsole();
    mirt::platform::useBinaryStandardStreams();
    std::vector<std::string> arguments;
    // Covers only the gathering of arguments; an exception from the application is not caught
    // here.
    try {
        arguments = mirt::platform::commandLineArguments(argc, argv);
    } catch (const std::bad_alloc&) {
        mirt::platform::endAStartWithoutMemory();
    }
    mirt::app::MirtCheckerApplication::main(arguments);
}
