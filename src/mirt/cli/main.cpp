/*
 * Prepares the process and its standard streams before handing the command-line arguments to the
 * application.
 */
#include "common/platform/Process.h"
#include "mirt/cli/MirtCheckerApplication.h"

int main(int argc, char** argv) {
    common::platform::outliveTheConsole();
    common::platform::useBinaryStandardStreams();
    mirt::cli::MirtCheckerApplication::main(common::platform::commandLineArguments(argc, argv));
}
