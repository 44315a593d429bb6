/*
 * Settles whether debug logging is on, from the environment or a command-line flag, and hands back
 * the other arguments in their order.
 */
#include "app/LoggingBootstrap.h"

#include <algorithm>
#include <cctype>

namespace mirt::app {

bool LoggingBootstrap::isDebugLogsEnabledByEnv(const app::Environment& environment) {
    const auto value = environment("MIRT_DEBUG_LOGS");
    if (!value) return false;
    std::string lower = *value;
    // unsigned char, since tolower is undefined for negative values other than EOF
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // "TRUE" passes, "1" or "true " does not
    return lower == "true";
}

LoggingBootstrap::Result LoggingBootstrap::configure(const std::vector<std::string>& arguments,
                                                     const app::Environment& environment) {
    Result result{{}, isDebugLogsEnabledByEnv(environment)};
    for (const std::string& argument : arguments) {
        // taken out wherever it stands, repeats too; it can turn on what the environment left off,
        // never the reverse
        if (argument == "--debug-logs")
            result.debugLogs = true;
        else
            result.arguments.push_back(argument);
    }
    return result;
}

}  // namespace mirt::app
