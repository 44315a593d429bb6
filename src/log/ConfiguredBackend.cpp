#include "log/ConfiguredBackend.h"

#include "log/Windows1251.h"
#include "values/Utf16.h"

#include <optional>

namespace mirt::log {

namespace {

constexpr std::string_view kSetupLogger = "mirt.cli.logging.LoggingSetup";
constexpr std::string_view kConsoleOnly = "Журнал не будет записан в файл, вывод только в консоль: ";

// A console line is valid UTF-8 whatever a message took in (a file name that is no UTF-8, say):
// broken sequences become U+FFFD. The file's encoder turns them into "?" itself.
std::string validUtf8(std::string line) {
    for (unsigned char c : line)
        if (c >= 0x80) return values::validUtf8(line);
    return line;
}

}  // namespace

ConfiguredBackend::ConfiguredBackend(const LoggingConfiguration& configuration,
                                     std::unique_ptr<ConsoleLineWriter> console, std::unique_ptr<RollingFileSink> file)
    : configuration_(configuration),
      consoleLayout_(configuration.consolePattern()),
      fileLayout_(configuration.filePattern()),
      console_(std::move(console)),
      file_(std::move(file)) {}

bool ConfiguredBackend::isEnabled(std::string_view loggerName, Level level) const {
    return level >= configuration_.thresholdFor(loggerName);
}

void ConfiguredBackend::append(const LogEvent& event) {
    const Rendered lines = render(event);
    write(lines.console, lines.file, lines.threadName);
}

LogBackend::HeldLine ConfiguredBackend::held(const LogEvent& event) {
    // made now, with the event's time, as the sinks take them: written at a later time, the lines
    // take its dates in place, so that writing them needs no memory (a hold is let go where nothing
    // could take a failure)
    const auto toConsole = [](std::string_view text) { return validUtf8(std::string(text)); };
    const auto toFile = [](std::string_view text) { return utf8ToWindows1251(text); };
    std::optional<PatternLayout::Line> console;
    if (console_) console = consoleLayout_.formatLine(event);
    PatternLayout::Line file = fileLayout_.formatLine(event);
    std::optional<PatternLayout::StampedLine> consoleStamped;
    if (console) consoleStamped = console->stamped(event.time, toConsole);
    PatternLayout::StampedLine fileStamped = file.stamped(event.time, toFile);
    return [this, made = event.time, threadName = std::string(event.threadName), console = std::move(console),
            file = std::move(file), consoleStamped = std::move(consoleStamped), fileStamped = std::move(fileStamped),
            toConsole, toFile](std::chrono::system_clock::time_point time) mutable {
        if (time != made) {
            // a date that takes another width is made anew
            if (consoleStamped && !consoleStamped->restamp(time)) consoleStamped = console->stamped(time, toConsole);
            if (!fileStamped.restamp(time)) fileStamped = file.stamped(time, toFile);
        }
        write(consoleStamped ? std::string_view(consoleStamped->text) : std::string_view(), fileStamped.text,
              threadName);
    };
}

ConfiguredBackend::Rendered ConfiguredBackend::render(const LogEvent& event) const {
    Rendered lines;
    if (console_) lines.console = validUtf8(consoleLayout_.format(event));
    // made whether or not the file is still written: its lock may be held by a line that waits
    lines.file = utf8ToWindows1251(fileLayout_.format(event));
    lines.threadName = event.threadName;
    return lines;
}

void ConfiguredBackend::write(std::string_view consoleLine, std::string_view fileLine, std::string_view threadName) {
    if (console_) {
        try {
            console_->write(consoleLine);
        } catch (...) {
            // a console line that cannot be written is lost; the next one is tried again
        }
    }
    std::string failure;
    {
        std::lock_guard lock(fileMutex_);
        if (!file_) return;
        try {
            file_->write(fileLine);
        } catch (const LogWriteError& e) {
            // a full disk, say: said once, and the lines that follow go to the console only
            failure = e.what();
            file_.reset();
        } catch (...) {
        }
    }
    if (!failure.empty() && console_ && isEnabled(kSetupLogger, Level::WARN)) {
        const std::string message = std::string(kConsoleOnly) + failure;
        try {
            console_->write(validUtf8(consoleLayout_.format(LogEvent{.time = std::chrono::system_clock::now(),
                                                                     .level = Level::WARN,
                                                                     .loggerName = kSetupLogger,
                                                                     .message = message,
                                                                     .cause = nullptr,
                                                                     .threadName = threadName})));
        } catch (...) {
        }
    }
}

bool ConfiguredBackend::hasFile() const {
    std::lock_guard lock(fileMutex_);
    return file_ != nullptr;
}

std::shared_ptr<ConfiguredBackend> installLogging(LoggingSetup setup) {
    const LoggingConfiguration& configuration = LoggingConfiguration::byName(setup.configurationName);
    if (!setup.console) setup.console = std::make_unique<StdoutLineWriter>();
    if (!setup.clock) setup.clock = [] { return std::chrono::system_clock::now(); };
    std::unique_ptr<RollingFileSink> file;
    std::string failure;
    try {
        file = std::make_unique<RollingFileSink>(RollingPolicy{.directory = setup.logDirectory}, setup.clock);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    auto backend = std::make_shared<ConfiguredBackend>(configuration, std::move(setup.console), std::move(file));
    installBackend(backend);
    if (!failure.empty()) Logger(std::string(kSetupLogger)).warn("{}{}", kConsoleOnly, failure);
    return backend;
}

}  // namespace mirt::log
