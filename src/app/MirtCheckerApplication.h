#pragma once

#include <string>
#include <vector>

namespace mirt::app {

// The process entry.
class MirtCheckerApplication {
public:
    // Starts, runs the command once and ends the process with its exit code; does not return.
    [[noreturn]] static void main(const std::vector<std::string>& arguments);
};

}  // namespace mirt::app
