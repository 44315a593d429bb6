#pragma once

#include "log/ConsoleLineWriter.h"
#include "log/Logger.h"
#include "log/LoggingConfiguration.h"
#include "log/PatternLayout.h"
#include "log/RollingFileSink.h"

#include <filesystem>
#include <memory>
#include <mutex>

namespace mirt::log {

// The backend of a logging configuration: level gating by logger name, the console line
// (UTF-8, no cause) and, when a file sink is given, the file line in Windows-1251 with the cause.
// A file line that cannot be written (a full disk, a lock another process holds too long, a live
// file that gained another name) drops the file sink with one warning on the console; the lines
// that follow go to the console only.
class ConfiguredBackend final : public LogBackend {
public:
    ConfiguredBackend(const LoggingConfiguration& configuration, std::unique_ptr<ConsoleLineWriter> console,
                      std::unique_ptr<RollingFileSink> file);

    bool isEnabled(std::string_view loggerName, Level level) const override;
    void append(const LogEvent& event) override;
    HeldLine held(const LogEvent& event) override;

    const LoggingConfiguration& configuration() const { return configuration_; }
    bool hasFile() const;

private:
    // An event's lines as each sink takes them.
    struct Rendered {
        std::string console;
        std::string file;
        std::string threadName;
    };
    Rendered render(const LogEvent& event) const;
    void write(std::string_view consoleLine, std::string_view fileLine, std::string_view threadName);

    const LoggingConfiguration& configuration_;
    PatternLayout consoleLayout_;
    PatternLayout fileLayout_;
    std::unique_ptr<ConsoleLineWriter> console_;
    mutable std::mutex fileMutex_;
    std::unique_ptr<RollingFileSink> file_;
};

struct LoggingSetup {
    std::string configurationName{LoggingConfiguration::kDefaultName};
    std::filesystem::path logDirectory = "logs";
    std::unique_ptr<ConsoleLineWriter> console;  // standard output when empty
    RollingFileSink::Clock clock;                // system clock when empty
};

// Builds the backend of the named configuration and installs it. A log folder, log file or lock
// file that cannot be opened, or a log file or lock file that is no regular file or has another
// name, leaves the console only, with one warning. Throws std::invalid_argument for an unknown
// configuration name.
std::shared_ptr<ConfiguredBackend> installLogging(LoggingSetup setup);

}  // namespace mirt::log
