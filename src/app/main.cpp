#include "platform/Process.h"
#include "app/MirtCheckerApplication.h"

int main(int argc, char** argv) {
    mirt::platform::outliveTheConsole();
    mirt::platform::useBinaryStandardStreams();
    mirt::app::MirtCheckerApplication::main(mirt::platform::commandLineArguments(argc, argv));
}
