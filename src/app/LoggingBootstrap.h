#pragma once

#include "app/Environment.h"

#include <string>
#include <vector>

namespace mirt::app {

// Chooses the logging configuration before anything else starts.
class LoggingBootstrap {
public:
    struct Result {
        std::vector<std::string> arguments;  // without any "--debug-logs"
        bool debugLogs = false;
    };

    // Drops every argument that is exactly "--debug-logs"; debug logging is selected by such an
    // argument or by MIRT_DEBUG_LOGS equal to "true" in any letter case.
    static Result configure(const std::vector<std::string>& arguments, const app::Environment& environment);
    static bool isDebugLogsEnabledByEnv(const app::Environment& environment);
};

}  // namespace mirt::app
