#pragma once

#include "log/Logger.h"

#include <string>
#include <string_view>

namespace mirt::log {

// One of the two built-in logging configurations: layouts of the console and file lines
// and the level threshold of each logger name.
class LoggingConfiguration {
public:
    static constexpr std::string_view kDefaultName = "logging/default";
    static constexpr std::string_view kDebugName = "logging/debug";

    static const LoggingConfiguration& defaultConfiguration();
    static const LoggingConfiguration& debugConfiguration();
    // The configuration of that name; throws std::invalid_argument for an unknown one.
    static const LoggingConfiguration& byName(std::string_view name);

    const std::string& name() const { return name_; }
    const std::string& consolePattern() const { return consolePattern_; }
    const std::string& filePattern() const { return filePattern_; }
    bool isDebug() const { return debug_; }

    // Lowest level written for a logger of that name.
    Level thresholdFor(std::string_view loggerName) const;

private:
    LoggingConfiguration(std::string name, std::string consolePattern, std::string filePattern, bool debug)
        : name_(std::move(name)),
          consolePattern_(std::move(consolePattern)),
          filePattern_(std::move(filePattern)),
          debug_(debug) {}

    std::string name_;
    std::string consolePattern_;
    std::string filePattern_;
    bool debug_;
};

}  // namespace mirt::log
