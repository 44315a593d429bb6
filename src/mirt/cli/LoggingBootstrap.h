#pragma once

#include "mirt/config/Environment.h"

#include <string>
#include <vector>

namespace mirt::cli {

// Chooses the logging configuration before anything else starts.
class LoggingBootstrap {
public:
    struct Result {
        std::vector<std::string> arguments;  // without any "--debug-logs"
        bool debugLogs = false;
    };

    // Drops every argument that is exactly "--debug-logs"; debug logging is selected by such an
    // argument or by MIRT_DEBUG_LOGS equal to "true" in any letter case.
    static Result configure(const std::vector<std::string>& arguments, const config::Environment& environment);
    static bool isDebugLogsEnabledByEnv(const config::Environment& environment);
};

}  // namespace mirt::cli
