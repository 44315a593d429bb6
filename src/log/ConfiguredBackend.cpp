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

void ConfiguredBackend::append(const LogEvent& event) { write(render(event)); }

LogBackend::HeldLine ConfiguredBackend::held(const LogEvent& event) {
    std::optional<PatternLayout::Line> console;
    if (console_) console = consoleLayout_.formatLine(event);
    return [this, console = std::move(console), file = fileLayout_.formatLine(event),
            threadName = std::string(event.threadName)](std::chrono::system_clock::time_point time) {
        write(Rendered{.console = console ? validUtf8(console->at(time)) : std::string(),
                       .file = utf8ToWindows1251(file.at(time)),
                       .threadName = threadName});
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

void ConfiguredBackend::write(const Rendered& lines) {
    if (console_) {
        try {
            console_->write(lines.console);
        } catch (...) {
            // a console line that cannot be written is lost; the next one is tried again
        }
    }
    std::string failure;
    {
        std::lock_guard lock(fileMutex_);
        if (!file_) return;
        try {
            file_->write(lines.file);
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
                                                                     .threadName = lines.threadName})));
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
