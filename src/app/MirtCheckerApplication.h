#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace mirt::app {

// The process entry.
class MirtCheckerApplication {
public:
    // Starts, runs the command once and ends the process with its exit code; does not return.
    [[noreturn]] static void main(const std::vector<std::string>& arguments);

private:
    // The run after the interrupt's thread is started (or refused, `noThread`), on the main thread or
    // a thread of its own; where neither may run it (`noRunThread`: the main thread's stack is short
    // and no thread was had), its start failure.
    [[noreturn]] static void runTheApplication(const std::vector<std::string>& arguments, bool interruptible,
                                               const std::optional<std::error_code>& noThread,
                                               const std::optional<std::error_code>& noRunThread);
};

}  // namespace mirt::app
