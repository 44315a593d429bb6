#include "log/ConfiguredBackend.h"

#include "log/Windows1251.h"
#include "platform/FailureReason.h"
#include "platform/TriedTwice.h"
#include "values/Utf16.h"

#include <algorithm>
#include <charconv>
#include <new>
#include <optional>

namespace mirt::log {

namespace {

constexpr std::string_view kSetupLogger = "mirt.cli.logging.LoggingSetup";
constexpr std::string_view kConsoleOnly = "Журнал не будет записан в файл, вывод только в консоль: ";
constexpr std::string_view kLinesLost = "Строк журнала не записано из-за нехватки памяти: ";
// the longest reasons a line made without memory shows
constexpr std::size_t kSpareReasons = 4096;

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
      file_(std::move(file)) {
    reserveSpares();
}

ConfiguredBackend::ConfiguredBackend(const LoggingConfiguration& configuration, std::shared_ptr<LineRelay> relay)
    : configuration_(configuration),
      consoleLayout_(configuration.consolePattern()),
      fileLayout_(configuration.filePattern()),
      relay_(std::move(relay)) {
    reserveSpares();
}

void ConfiguredBackend::reserveSpares() {
    // a spare line holds a spare message (SpareMessage) and its reasons, with room for the rest
    const std::size_t line = SpareMessage::kSize + kSpareReasons + 1024;
    for (std::string* spare : {&spareConsole_, &spareText_, &spareFile_}) spare->reserve(line);
    spareReasons_.reserve(kSpareReasons);
    for (std::string* notice : {&noticeConsole_, &noticeText_, &noticeFile_}) notice->reserve(1024);
}

bool ConfiguredBackend::isEnabled(std::string_view loggerName, Level level) const {
    return level >= configuration_.thresholdFor(loggerName);
}

void ConfiguredBackend::append(const LogEvent& event) {
    std::optional<Rendered> lines;
    try {
        lines.emplace(render(event));
    } catch (const std::bad_alloc&) {
        appendSpare(event);
        return;
    }
    write(lines->console, lines->file, lines->threadName);
}

void ConfiguredBackend::appendSpare(const LogEvent& event) {
    sayLost(event.threadName);
    const std::lock_guard spare(spareMutex_);
    if (event.cause)
        spareReasons(spareReasons_, event.message, *event.cause);
    else
        spareReasons_.clear();
    if (makesConsoleLines()) consoleLayout_.formatSpare(spareConsole_, event, spareReasons_);
    fileLayout_.formatSpare(spareText_, event, spareReasons_);
    spareFile_.clear();
    appendWindows1251(spareFile_, spareText_);
    writeSinks(makesConsoleLines() ? std::string_view(spareConsole_) : std::string_view(), spareFile_,
               event.threadName);
    // the chain of causes below it, which takes their type names, is lost to the file
    if (event.cause && fileLayout_.showsCauses()) ++fileLost_;
}

void ConfiguredBackend::sayLost(std::string_view threadName) {
    const std::size_t lost = takeLinesLost();
    const std::size_t fileLost = fileLost_.exchange(0);
    if (lost == 0 && fileLost == 0) return;
    bool toFile = false;
    {
        std::lock_guard lock(fileMutex_);
        toFile = file_ != nullptr || relay_;
    }
    const std::lock_guard notice(noticeMutex_);
    // made in place: saying a want of memory takes none
    const auto event = [&](std::size_t count, char(&text)[128]) {
        char* end = std::copy(kLinesLost.begin(), kLinesLost.end(), text);
        end = std::to_chars(end, text + sizeof text, count).ptr;
        return LogEvent{.time = std::chrono::system_clock::now(),
                        .level = Level::WARN,
                        .loggerName = kSetupLogger,
                        .message = std::string_view(text, static_cast<std::size_t>(end - text)),
                        .cause = nullptr,
                        .threadName = threadName};
    };
    char text[128];
    // the console missed the lines that were not made; where the file is gone, it says them all
    const std::size_t consoleCount = toFile ? lost : lost + fileLost;
    if (makesConsoleLines() && consoleCount > 0) {
        consoleLayout_.formatSpare(noticeConsole_, event(consoleCount, text), {});
        if (relay_) {
            relay_->write(noticeConsole_, {});
        } else {
            try {
                console_->write(noticeConsole_);
            } catch (...) {
            }
        }
    }
    if (!toFile) return;
    fileLayout_.formatSpare(noticeText_, event(lost + fileLost, text), {});
    noticeFile_.clear();
    appendWindows1251(noticeFile_, noticeText_);
    writeSinks({}, noticeFile_, threadName);
}

LogBackend::HeldLine ConfiguredBackend::held(const LogEvent& event) {
    // made now, with the event's time, as the sinks take them: written at a later time, the lines
    // take its dates in place, so that writing them needs no memory (a hold is let go where nothing
    // could take a failure)
    const auto toConsole = [](std::string_view text) { return validUtf8(std::string(text)); };
    const auto toFile = [](std::string_view text) { return utf8ToWindows1251(text); };
    std::optional<PatternLayout::Line> console;
    if (makesConsoleLines()) console = consoleLayout_.formatLine(event);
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
    if (makesConsoleLines()) lines.console = validUtf8(consoleLayout_.format(event));
    // made whether or not the file is still written: its lock may be held by a line that waits
    lines.file = utf8ToWindows1251(fileLayout_.format(event));
    lines.threadName = event.threadName;
    return lines;
}

void ConfiguredBackend::write(std::string_view consoleLine, std::string_view fileLine, std::string_view threadName) {
    sayLost(threadName);
    writeSinks(consoleLine, fileLine, threadName);
}

void ConfiguredBackend::writeLines(std::string_view consoleLine, std::string_view fileLine) {
    write(consoleLine, fileLine, threadName());
}

void ConfiguredBackend::writeSinks(std::string_view consoleLine, std::string_view fileLine,
                                   std::string_view threadName) {
    if (relay_) {
        relay_->write(consoleLine, fileLine);
        return;
    }
    if (console_ && !consoleLine.empty()) {
        try {
            console_->write(consoleLine);
        } catch (...) {
            // a console line that cannot be written is lost; the next one is tried again
        }
    }
    // the file dropped, and why (empty where the reason found no memory)
    bool dropped = false;
    std::string failure;
    {
        std::lock_guard lock(fileMutex_);
        if (!file_ || fileLine.empty()) return;
        try {
            file_->write(fileLine);
        } catch (const LogWriteError& e) {
            // a full disk, say: said once, and the lines that follow go to the console only; the file
            // is still held, the program's own
            droppedFile_ = std::move(file_);
            dropped = true;
            try {
                failure = e.what();
            } catch (const std::bad_alloc&) {
            }
        } catch (const std::bad_alloc&) {
            // said with the next line
            ++fileLost_;
        } catch (...) {
        }
    }
    if (dropped && console_ && isEnabled(kSetupLogger, Level::WARN)) {
        try {
            const std::string message =
                std::string(kConsoleOnly) + (failure.empty() ? std::string(platform::kOutOfMemory) : failure);
            console_->write(validUtf8(consoleLayout_.format(LogEvent{.time = std::chrono::system_clock::now(),
                                                                     .level = Level::WARN,
                                                                     .loggerName = kSetupLogger,
                                                                     .message = message,
                                                                     .cause = nullptr,
                                                                     .threadName = threadName})));
        } catch (const std::bad_alloc&) {
            noteLinesLost();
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
    if (setup.relay) {
        auto backend = std::make_shared<ConfiguredBackend>(configuration, std::move(setup.relay));
        installBackend(backend);
        return backend;
    }
    if (!setup.console) setup.console = std::make_unique<StdoutLineWriter>();
    if (!setup.clock) setup.clock = [] { return std::chrono::system_clock::now(); };
    std::unique_ptr<RollingFileSink> file;
    std::string failure;
    bool noMemory = false;
    try {
        // a shortage that passes costs the run no log file
        file = platform::triedTwice([&] {
            return std::make_unique<RollingFileSink>(RollingPolicy{.directory = setup.logDirectory}, setup.clock);
        });
    } catch (const std::bad_alloc&) {
        noMemory = true;
    } catch (const std::exception& e) {
        try {
            failure = e.what();
        } catch (const std::bad_alloc&) {
            noMemory = true;
        }
    }
    auto backend = std::make_shared<ConfiguredBackend>(configuration, std::move(setup.console), std::move(file));
    installBackend(backend);
    if (noMemory || !failure.empty())
        Logger(std::string(kSetupLogger))
            .warn("{}{}", kConsoleOnly, noMemory ? platform::kOutOfMemory : std::string_view(failure));
    return backend;
}

}  // namespace mirt::log
