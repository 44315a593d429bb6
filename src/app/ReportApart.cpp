#include "app/ReportApart.h"

#include "log/ConfiguredBackend.h"
#include "log/Logger.h"
#include "log/PatternLayout.h"
#include "app/Application.h"
#include "app/CheckCommand.h"
#include "app/FileRun.h"
#include "platform/ChildProcess.h"
#include "platform/FailureReason.h"
#include "platform/Process.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace mirt::app {

namespace fs = std::filesystem;
using platform::kChildChannel;
using platform::kChildFolder;

namespace {

// The frames of the channel: the request, the child's lines, its end, and a start that failed.
constexpr char kRequest = 'R';
constexpr char kLine = 'L';
constexpr char kEnd = 'E';
constexpr char kStartFailed = 'S';

constexpr std::string_view kChildArgument = "--report-apart-of=";

std::atomic<bool> enabled{false};
std::atomic<bool> debugLogsOfTheRun{false};

#ifndef _WIN32

void putTexts(std::string& into, const std::vector<std::string>& texts) {
    platform::putNumber(into, static_cast<std::int64_t>(texts.size()));
    for (const std::string& text : texts) platform::putText(into, text);
}

bool takeTexts(std::string_view& from, std::vector<std::string>& texts) {
    std::int64_t count = 0;
    if (!platform::takeNumber(from, count) || count < 0) return false;
    texts.clear();
    for (std::int64_t i = 0; i < count; ++i)
        if (!platform::takeText(from, texts.emplace_back())) return false;
    return true;
}

bool takeFlag(std::string_view& from, bool& flag) {
    std::int64_t number = 0;
    if (!platform::takeNumber(from, number)) return false;
    flag = number != 0;
    return true;
}

bool takePath(std::string_view& from, fs::path& path) {
    std::string text;
    if (!platform::takeText(from, text)) return false;
    path = fs::path(std::move(text));
    return true;
}

std::string encoded(const ReportApart::Request& r, bool debugLogs) {
    std::string bytes;
    platform::putNumber(bytes, static_cast<std::int64_t>(r.kind));
    platform::putText(bytes, r.input.native());
    platform::putText(bytes, r.inputText);
    platform::putText(bytes, r.outputText);
    platform::putText(bytes, r.folderPath.native());
    platform::putText(bytes, r.protocolPath.native());
    platform::putText(bytes, r.name.native());
    platform::putNumber(bytes, r.folder >= 0);
    platform::putNumber(bytes, r.findsFolderAgain);
    platform::putNumber(bytes, r.output.has_value());
    platform::putText(bytes, r.output.value_or(std::string()));
    platform::putNumber(bytes, r.ids.report);
    platform::putNumber(bytes, r.ids.paymentRecord);
    putTexts(bytes, r.clearedFolders);
    platform::putNumber(bytes, debugLogs);
    return bytes;
}

// The request of the frame's bytes, the folder handed down where it was; none where they are no request.
std::optional<ReportApart::Request> decoded(std::string_view from, bool& debugLogs) {
    ReportApart::Request r;
    std::int64_t kind = 0;
    bool folder = false, output = false;
    std::string outputText;
    if (!platform::takeNumber(from, kind) || !takePath(from, r.input) || !platform::takeText(from, r.inputText) ||
        !platform::takeText(from, r.outputText) || !takePath(from, r.folderPath) || !takePath(from, r.protocolPath) ||
        !takePath(from, r.name) || !takeFlag(from, folder) || !takeFlag(from, r.findsFolderAgain) ||
        !takeFlag(from, output) || !platform::takeText(from, outputText) || !platform::takeNumber(from, r.ids.report) ||
        !platform::takeNumber(from, r.ids.paymentRecord) || !takeTexts(from, r.clearedFolders) ||
        !takeFlag(from, debugLogs))
        return std::nullopt;
    if (kind != static_cast<char>(ReportApart::Request::Kind::FOLDER) &&
        kind != static_cast<char>(ReportApart::Request::Kind::PROMPT))
        return std::nullopt;
    r.kind = static_cast<ReportApart::Request::Kind>(kind);
    if (folder) r.folder = kChildFolder;
    if (output) r.output = std::move(outputText);
    return r;
}

std::string encoded(const ReportApart::Outcome& o) {
    std::string bytes;
    platform::putNumber(bytes, o.written);
    platform::putNumber(bytes, o.writeError ? platform::errnoOf(*o.writeError) : 0);
    platform::putNumber(bytes, o.ids.report);
    platform::putNumber(bytes, o.ids.paymentRecord);
    putTexts(bytes, o.clearedFolders);
    platform::putNumber(bytes, o.folderFoundAgain);
    return bytes;
}

bool decode(std::string_view from, ReportApart::Outcome& o) {
    std::int64_t error = 0;
    if (!takeFlag(from, o.written) || !platform::takeNumber(from, error) || !platform::takeNumber(from, o.ids.report) ||
        !platform::takeNumber(from, o.ids.paymentRecord) || !takeTexts(from, o.clearedFolders) ||
        !takeFlag(from, o.folderFoundAgain))
        return false;
    if (error != 0) o.writeError = std::error_code(static_cast<int>(error), std::generic_category());
    o.ended = true;
    return true;
}

// The child's lines, handed to the run once its report begins: what its start says, the run has said.
class ChannelRelay final : public log::LineRelay {
public:
    void open() noexcept { open_.store(true); }
    void write(std::string_view consoleLine, std::string_view fileLine) noexcept override {
        if (!open_.load()) return;
        char size[8];
        for (int i = 0; i < 8; ++i) size[i] = static_cast<char>((consoleLine.size() >> (8 * i)) & 0xFF);
        platform::sendFrame(kChildChannel, kLine, {std::string_view(size, 8), consoleLine, fileLine});
    }

private:
    std::atomic<bool> open_{false};
};

// The child's run of its report, the end told in `outcome`.
int checkOfTheChild(const ReportApart::Request& r, MirtCheckUseCase& useCase, ReportApart::Outcome& outcome) {
    useCase.rewindIds(r.ids);
    FileOutputWriter& writer = useCase.outputWriter();
    writer.takeAsCleared(r.clearedFolders);
    std::exception_ptr failure;
    int exitCode = 2;
    std::shared_ptr<platform::OutputPlace> place;
    if (r.kind == ReportApart::Request::Kind::FOLDER) {
        std::optional<CheckRequest> request;
        try {
            // the folder the run holds; one it holds not all of (folders still to make) found by its path
            using platform::OutputPlace;
            place = std::make_shared<OutputPlace>(
                r.folder >= 0 ? OutputPlace::inHeldFolder(kChildFolder, r.folderPath, r.name, r.findsFolderAgain)
                              : OutputPlace::of(r.folderPath, OutputPlace::AtEnd::FOLLOW).asFolder().file(r.name));
            request.emplace(CheckRequest{.input = r.input,
                                         .output = r.protocolPath,
                                         .outputNamed = false,
                                         .inputText = r.inputText,
                                         .outputText = r.outputText,
                                         .place = place});
        } catch (const std::exception& e) {
            sayFileFailed(e, r.inputText, r.input);
            failure = std::current_exception();
        }
        if (request) {
            FileRun run = beginFile(useCase, *request, [&] { refuseAReportAt(*request); });
            exitCode = endFile(useCase, run, &failure);
        }
    } else {
        exitCode = runGuarded(
            useCase, r.input, [&] { return CheckCommand::resolveOutputPath(r.input, r.output); }, &failure);
    }
    outcome.written = exitCode == 0;
    if (!outcome.written) outcome.writeError = protocolWriteError(failure);
    outcome.ids = useCase.idsMark();
    outcome.clearedFolders.assign(writer.clearedFolders().begin(), writer.clearedFolders().end());
    outcome.folderFoundAgain = place && r.folder >= 0 && place->heldFolder() != kChildFolder;
    return exitCode;
}

// Why a child that told no end did not check its report, in the program's words.
std::string endWithoutAWord(const platform::ChildEnd& end) {
    if (end.signal != 0) {
        std::string name;
#ifdef __linux__
        if (const char* abbreviation = ::sigabbrev_np(end.signal)) name = std::string(" (SIG") + abbreviation + ")";
#endif
        return "процесс проверки отчёта завершён сигналом " + std::to_string(end.signal) + name;
    }
    if (end.exitCode)
        return "процесс проверки отчёта завершился, не проверив отчёт (код завершения " +
               std::to_string(*end.exitCode) + ")";
    return "процесс проверки отчёта потерян";
}

std::string notStarted(const std::system_error& e) {
    if (e.code() == std::errc::resource_unavailable_try_again)
        return "система не дает запустить процесс проверки отчёта: достигнут предел числа процессов или памяти";
    return "не удалось запустить процесс проверки отчёта: " +
           platform::failureReason(e.code(), platform::FileUse::READ);
}

#endif

}  // namespace

void ReportApart::enable() noexcept { enabled.store(true); }

bool ReportApart::wanted() {
    return enabled.load() && platform::ChildProcess::supported() && platform::underAMemoryLimit();
}

std::optional<long> ReportApart::parentOf(const std::vector<std::string>& arguments) {
    // a user's argument of that name, without the channel a child is handed, is no child's
    if (arguments.size() != 1 || !arguments[0].starts_with(kChildArgument) || !platform::channelHandedDown())
        return std::nullopt;
    try {
        std::size_t used = 0;
        const std::string digits = arguments[0].substr(kChildArgument.size());
        const long parent = std::stol(digits, &used);
        if (used != digits.size() || parent <= 0) return std::nullopt;
        return parent;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

#ifndef _WIN32

ReportApart::Outcome ReportApart::check(const Request& request) {
    Outcome outcome;
    // no report after an interrupt: its thread ends the run
    if (platform::interruptCame()) platform::endProcess(2);
    bool debugLogs = false;
    if (const auto backend = std::dynamic_pointer_cast<log::ConfiguredBackend>(log::currentBackend()))
        debugLogs = backend->configuration().name() == log::LoggingConfiguration::kDebugName;
    const std::string frame = encoded(request, debugLogs);
    platform::Channel channel;
    std::optional<platform::ChildProcess> child;
    try {
        channel = platform::Channel::make();
        child.emplace(platform::ChildProcess::start(
            {std::string(kChildArgument) + std::to_string(platform::processId())}, channel.given, request.folder));
    } catch (const std::system_error& e) {
        channel.close();
        if (e.code() == std::errc::not_enough_memory) throw std::bad_alloc();
        outcome.reason = notStarted(e);
        return outcome;
    }
    struct Closed {
        platform::Channel& channel;
        ~Closed() { channel.close(); }
    } closed{channel};
    channel.closeGiven();
    std::string bytes;
    if (platform::sendFrame(channel.kept, kRequest, {frame})) {
        const auto backend = log::currentBackend();
        while (const auto kind = platform::receiveFrame(channel.kept, bytes)) {
            const std::string_view from(bytes);
            if (*kind == kLine && from.size() >= 8) {
                std::uint64_t size = 0;
                for (int i = 0; i < 8; ++i) size |= std::uint64_t{static_cast<unsigned char>(from[i])} << (8 * i);
                if (size > from.size() - 8) continue;
                try {
                    if (backend) backend->writeLines(from.substr(8, size), from.substr(8 + size));
                } catch (const std::bad_alloc&) {
                    log::noteLinesLost();
                }
            } else if (*kind == kLine) {
                // a line that found no memory here
                log::noteLinesLost();
            } else if (*kind == kEnd) {
                decode(from, outcome);
            } else if (*kind == platform::kStartWithoutMemory) {
                outcome.noMemory = true;
            } else if (*kind == kStartFailed) {
                outcome.reason.assign(from);
            }
        }
    }
    channel.close();
    const platform::ChildEnd end = child->wait();
    child->done();
    // the interrupt ended the child: its thread ends the run, saying so
    if (platform::interruptCame()) platform::endProcess(2);
    if (!outcome.ended && !outcome.noMemory && outcome.reason.empty()) outcome.reason = endWithoutAWord(end);
    return outcome;
}

void ReportApart::runAsChild(const std::optional<std::error_code>& noThread,
                             const std::optional<std::error_code>& noRunThread) {
    // the thread the lines name "main", wherever it runs
    (void)log::threadName();
    try {
        std::string bytes;
        bool debugLogs = false;
        std::optional<Request> request;
        if (platform::receiveFrame(kChildChannel, bytes) == kRequest) request = decoded(bytes, debugLogs);
        if (!request) throw std::runtime_error("нет задания процесса проверки отчёта");
        refuseAStartWithoutItsThreads(noThread, noRunThread);
        const auto relay = std::make_shared<ChannelRelay>();
        Outcome outcome;
        const Request& asked = *request;
        Application application(
            {.arguments = {},
             .debugLogs = debugLogs,
             .environment = processEnvironment(),
             .startupListener = [&](std::vector<std::string>, MirtCheckUseCase& useCase) -> ReadySignal {
                 return [&asked, &relay, &outcome, &useCase]() -> std::optional<int> {
                     relay->open();
                     return checkOfTheChild(asked, useCase, outcome);
                 };
             },
             .readAhead = asked.input,
             .relay = relay});
        const int exitCode = application.run();
        if (const auto backend = log::currentBackend()) backend->sayLinesLost();
        const std::string end = encoded(outcome);
        platform::sendFrame(kChildChannel, kEnd, {end});
        platform::endProcess(exitCode);
    } catch (const std::bad_alloc&) {
        platform::endAStartWithoutMemory();
    } catch (const std::exception& e) {
        try {
            const std::string reason = log::describeReasons(e);
            platform::sendFrame(kChildChannel, kStartFailed, {reason});
        } catch (const std::bad_alloc&) {
            platform::endAStartWithoutMemory();
        }
    }
    platform::endProcess(2);
}

#else

// Windows has no such limits: nothing is checked apart there.
ReportApart::Outcome ReportApart::check(const Request&) {
    Outcome outcome;
    outcome.reason = "процесс проверки отчёта не запускается в этой системе";
    return outcome;
}

void ReportApart::runAsChild(const std::optional<std::error_code>&, const std::optional<std::error_code>&) {
    platform::endProcess(2);
}

#endif

void ReportApart::sayNotEnded(const Outcome& outcome, std::string_view inputText, const std::filesystem::path& input) {
    if (outcome.noMemory)
        sayFileFailed(std::bad_alloc(), inputText, input);
    else
        sayFileFailed(std::runtime_error(outcome.reason), inputText, input);
}

}  // namespace mirt::app
