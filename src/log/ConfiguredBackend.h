#pragma once

#include "log/ConsoleLineWriter.h"
#include "log/Logger.h"
#include "log/LoggingConfiguration.h"
#include "log/PatternLayout.h"
#include "log/RollingFileSink.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>

namespace mirt::log {

// Where the lines of a process that checks a report for another go: to that process, which writes
// them. Takes no memory and throws nothing.
class LineRelay {
public:
    virtual ~LineRelay() = default;
    virtual void write(std::string_view consoleLine, std::string_view fileLine) noexcept = 0;
};

// The backend of a logging configuration: level gating by logger name, the console line
// (UTF-8, no cause) and, when a file sink is given, the file line in Windows-1251 with the cause.
// A file line that cannot be written (a full disk, a lock another process holds too long, a live
// file that gained another name) drops the file sink with one warning on the console; the lines
// that follow go to the console only, and its files stay held (platform::OwnFiles). A line whose
// making finds no memory is made in buffers of its own, kept from the start; one that a sink could
// not take for want of memory, or that could not be made at all (noteLinesLost), is counted and said
// before the next line there, by a line that says how many ("Строк журнала не записано из-за
// нехватки памяти: N"), or on the console where the file is gone. With a relay, each line is made for both sinks and handed to the relay instead.
class ConfiguredBackend final : public LogBackend {
public:
    ConfiguredBackend(const LoggingConfiguration& configuration, std::unique_ptr<ConsoleLineWriter> console,
                      std::unique_ptr<RollingFileSink> file);
    ConfiguredBackend(const LoggingConfiguration& configuration, std::shared_ptr<LineRelay> relay);

    bool isEnabled(std::string_view loggerName, Level level) const override;
    void append(const LogEvent& event) override;
    HeldLine held(const LogEvent& event) override;
    void sayLinesLost() override { sayLost(threadName()); }
    void writeLines(std::string_view consoleLine, std::string_view fileLine) override;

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
    // The room of the lines made without memory, kept from the start.
    void reserveSpares();
    // The lines lost before, said; then the line.
    void write(std::string_view consoleLine, std::string_view fileLine, std::string_view threadName);
    void writeSinks(std::string_view consoleLine, std::string_view fileLine, std::string_view threadName);
    // The line of an event whose making found no memory, made in the spare buffers.
    void appendSpare(const LogEvent& event);
    // Says the lines lost for want of memory since the last line, where there are any.
    void sayLost(std::string_view threadName);
    // Whether console lines are made: for the console, or for the relay.
    bool makesConsoleLines() const { return console_ || relay_; }

    const LoggingConfiguration& configuration_;
    PatternLayout consoleLayout_;
    PatternLayout fileLayout_;
    std::unique_ptr<ConsoleLineWriter> console_;
    std::shared_ptr<LineRelay> relay_;
    mutable std::mutex fileMutex_;
    std::unique_ptr<RollingFileSink> file_;
    // the file sink once a line it did not take dropped it: written no more, its files held to the end
    std::unique_ptr<RollingFileSink> droppedFile_;
    // lines the file did not take for want of memory, not yet said
    std::atomic<std::size_t> fileLost_{0};
    // buffers kept for lines made without memory: a line (console, file as UTF-8, file as written,
    // its failure's reasons), and the line that says lines were lost
    std::mutex spareMutex_;
    std::string spareConsole_, spareText_, spareFile_, spareReasons_;
    std::mutex noticeMutex_;
    std::string noticeConsole_, noticeText_, noticeFile_;
};

struct LoggingSetup {
    std::string configurationName{LoggingConfiguration::kDefaultName};
    std::filesystem::path logDirectory = "logs";
    std::unique_ptr<ConsoleLineWriter> console;  // standard output when empty
    RollingFileSink::Clock clock;                // system clock when empty
    // where given, the lines go there alone: no console, no file
    std::shared_ptr<LineRelay> relay;
};

// Builds the backend of the named configuration and installs it. A log folder, log file or lock
// file that cannot be opened, or a log file or lock file that is no regular file or has another
// name, leaves the console only, with one warning (so does a file that twice found no memory to be
// set up: "недостаточно памяти"). Throws std::invalid_argument for an unknown configuration name.
std::shared_ptr<ConfiguredBackend> installLogging(LoggingSetup setup);

}  // namespace mirt::log
