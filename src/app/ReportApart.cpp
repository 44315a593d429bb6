#include "app/ReportApart.h"

#include "log/ConfiguredBackend.h"
#include "log/Logger.h"
#include "log/PatternLayout.h"
#include "app/Application.h"
#include "app/CheckCommand.h"
#include "app/FileRun.h"
#include "formats/DocumentFormat.h"
#include "platform/AtomicWrite.h"
#include "platform/ChildProcess.h"
#include "platform/FailureReason.h"
#include "platform/Process.h"
#include "xml/RootElement.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <utility>

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace mirt::app {

namespace fs = std::filesystem;
using platform::kChildChannel;
using platform::kChildFolder;

namespace {

// The frames of the channels. From the run to a server: its set-up and a report's request (with the
// descriptors of the report's channel and of its folder). From a server: a report's process started
// (or not), its end; a start that failed. From a report's process: its lines, the file its write
// made, its end.
constexpr char kSetUp = 'U';
constexpr char kRequest = 'R';
constexpr char kStarted = 'P';
constexpr char kNotForked = 'F';
constexpr char kEnded = 'Z';
constexpr char kLine = 'L';
constexpr char kFileMade = 'T';
constexpr char kEnd = 'E';
constexpr char kStartFailed = 'S';

constexpr std::string_view kChildArgument = "--report-apart-of=";
// A report's process has its channel and folder at 3 and 4, and its report, its protocol's file and
// the looks of its write beside them: with fewer descriptors, a report is checked in the run's own
// process, as without a limit.
constexpr long kDescriptorsOfAReport = 16;
// The last argument of a server, and of a process it forked for a report: the same length, so that
// a process list tells them apart.
constexpr std::string_view kServerRole = "server";
constexpr std::string_view kReportRole = "report";

std::atomic<bool> enabled{false};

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

void putLimit(std::string& into, const std::optional<std::int64_t>& limit) {
    platform::putNumber(into, limit.value_or(-1));
}

bool takeLimit(std::string_view& from, std::optional<std::int64_t>& limit) {
    std::int64_t number = 0;
    if (!platform::takeNumber(from, number)) return false;
    if (number >= 0) limit = number;
    return true;
}

// What the server of a report is told as it starts.
struct SetUp {
    std::optional<formats::DocumentFormat> format;
    bool debugLogs = false;
    bool ignoringInterrupts = false;
    bool ignoringChildren = false;
};

std::string encoded(const SetUp& s) {
    std::string bytes;
    platform::putNumber(bytes, s.format ? static_cast<std::int64_t>(*s.format) : -1);
    platform::putNumber(bytes, s.debugLogs);
    platform::putNumber(bytes, s.ignoringInterrupts);
    platform::putNumber(bytes, s.ignoringChildren);
    return bytes;
}

std::optional<SetUp> decodedSetUp(std::string_view from) {
    SetUp s;
    std::int64_t format = 0;
    if (!platform::takeNumber(from, format) || !takeFlag(from, s.debugLogs) || !takeFlag(from, s.ignoringInterrupts) ||
        !takeFlag(from, s.ignoringChildren))
        return std::nullopt;
    if (format >= 0 && format < static_cast<std::int64_t>(formats::kDocumentFormats.size()))
        s.format = formats::kDocumentFormats[static_cast<std::size_t>(format)];
    return s;
}

std::string encoded(const ReportApart::Request& r, const platform::CpuLimits& cpuLeft) {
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
    putLimit(bytes, cpuLeft.soft);
    putLimit(bytes, cpuLeft.hard);
    return bytes;
}

// The request of the frame's bytes, the folder handed down where it was; none where they are no request.
std::optional<ReportApart::Request> decoded(std::string_view from, platform::CpuLimits& cpuLeft) {
    ReportApart::Request r;
    std::int64_t kind = 0;
    bool folder = false, output = false;
    std::string outputText;
    if (!platform::takeNumber(from, kind) || !takePath(from, r.input) || !platform::takeText(from, r.inputText) ||
        !platform::takeText(from, r.outputText) || !takePath(from, r.folderPath) || !takePath(from, r.protocolPath) ||
        !takePath(from, r.name) || !takeFlag(from, folder) || !takeFlag(from, r.findsFolderAgain) ||
        !takeFlag(from, output) || !platform::takeText(from, outputText) || !platform::takeNumber(from, r.ids.report) ||
        !platform::takeNumber(from, r.ids.paymentRecord) || !takeTexts(from, r.clearedFolders) ||
        !takeLimit(from, cpuLeft.soft) || !takeLimit(from, cpuLeft.hard))
        return std::nullopt;
    if (kind != static_cast<char>(ReportApart::Request::Kind::FOLDER) &&
        kind != static_cast<char>(ReportApart::Request::Kind::PROMPT))
        return std::nullopt;
    r.kind = static_cast<ReportApart::Request::Kind>(kind);
    if (folder) r.folder = kChildFolder;
    if (output) r.output = std::move(outputText);
    return r;
}

void putOutcome(std::string& bytes, const ReportApart::Outcome& o) {
    platform::putNumber(bytes, o.written);
    platform::putNumber(bytes, o.writeError ? platform::errnoOf(*o.writeError) : 0);
    platform::putNumber(bytes, o.ids.report);
    platform::putNumber(bytes, o.ids.paymentRecord);
    putTexts(bytes, o.clearedFolders);
    platform::putNumber(bytes, o.folderFoundAgain);
}

bool takeOutcome(std::string_view& from, ReportApart::Outcome& o) {
    std::int64_t error = 0;
    if (!takeFlag(from, o.written) || !platform::takeNumber(from, error) || !platform::takeNumber(from, o.ids.report) ||
        !platform::takeNumber(from, o.ids.paymentRecord) || !takeTexts(from, o.clearedFolders) ||
        !takeFlag(from, o.folderFoundAgain))
        return false;
    if (error != 0) o.writeError = std::error_code(static_cast<int>(error), std::generic_category());
    return true;
}

// The file a report's write made, as its process told it, with what the report's end would have told
// by then: where the file is in place once the process has ended without telling its end, the
// protocol is written.
struct FileMade {
    int folder = -1;
    fs::path name, temporary;
    platform::FileIdentity identity{};
    std::string outputText;
    ReportApart::Outcome outcome;
};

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

// What the process of a report tells of the file its write makes.
struct TaskFacts {
    MirtCheckUseCase* useCase = nullptr;
    const ReportApart::Request* request = nullptr;
    std::string outputText;
};
TaskFacts taskFacts;

void tellTheFileMade(int folder, const fs::path& name, const fs::path& temporary,
                     const platform::FileIdentity& identity) noexcept {
    try {
        const ReportApart::Request& r = *taskFacts.request;
        ReportApart::Outcome o;
        o.written = true;
        o.ids = taskFacts.useCase->idsMark();
        const auto& cleared = taskFacts.useCase->outputWriter().clearedFolders();
        o.clearedFolders.assign(cleared.begin(), cleared.end());
        o.folderFoundAgain = r.folder >= 0 && folder != kChildFolder;
        std::string bytes;
        platform::putText(bytes, name.native());
        platform::putText(bytes, temporary.native());
        platform::putNumber(bytes, static_cast<std::int64_t>(identity.device));
        platform::putNumber(bytes, static_cast<std::int64_t>(identity.index));
        platform::putText(bytes, r.kind == ReportApart::Request::Kind::FOLDER ? r.outputText : taskFacts.outputText);
        putOutcome(bytes, o);
        const int descriptors[] = {folder};
        platform::sendFrame(kChildChannel, kFileMade, {bytes}, descriptors);
    } catch (...) {
        // untold: a process that ends before its end is told has no protocol said for it
    }
}

std::optional<FileMade> decodedFileMade(std::string_view from, std::vector<int>& descriptors) {
    FileMade made;
    std::int64_t device = 0, index = 0;
    if (descriptors.size() != 1 || !takePath(from, made.name) || !takePath(from, made.temporary) ||
        !platform::takeNumber(from, device) || !platform::takeNumber(from, index) ||
        !platform::takeText(from, made.outputText) || !takeOutcome(from, made.outcome))
        return std::nullopt;
    made.identity = {static_cast<std::uint64_t>(device), static_cast<std::uint64_t>(index)};
    made.folder = descriptors[0];
    descriptors.clear();
    return made;
}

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
            useCase, r.input, [&] { return CheckCommand::resolveOutputPath(r.input, r.output); }, &failure,
            [](const CheckRequest& made) {
                try {
                    taskFacts.outputText = made.outputText;
                } catch (const std::bad_alloc&) {
                }
            });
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

// The servers of the run, one for the reports of each format and one for the rest, started as they are
// first wanted; and the processor time that they and the processes of the reports have taken.
struct Server {
    platform::ChildProcess process;
    int channel = -1;
    std::int64_t ownCpu = 0;    // as it last told
    std::int64_t tasksCpu = 0;  // of the processes of its reports
    std::uint64_t used = 0;     // when last given a report
};

constexpr std::size_t kServerKinds = formats::kDocumentFormats.size() + 1;
std::array<std::optional<Server>, kServerKinds> servers;
std::uint64_t requestsMade = 0;
std::int64_t cpuOfTheEnded = 0;
bool debugLogsOfTheRun = false;

// The servers' slot of a report: its format's, as its root tells (a file that cannot tell, the last).
std::size_t serverKindOf(const fs::path& input) {
    try {
        if (const auto root = xml::readRootElement(input))
            if (const auto format = formats::formatOfRoot(root->localName, root->namespaceUri))
                return static_cast<std::size_t>(*format);
    } catch (const std::bad_alloc&) {
    }
    return kServerKinds - 1;
}

void drop(std::optional<Server>& server) {
    if (!server) return;
    ::close(server->channel);
    // (it has no report under way)
    server->process.kill();
    const platform::ChildEnd end = server->process.wait();
    cpuOfTheEnded += std::max(end.cpuNanos - server->tasksCpu, server->ownCpu) + server->tasksCpu;
    server.reset();
}

std::int64_t cpuOfTheRun() {
    std::int64_t used = platform::ownCpuNanos() + cpuOfTheEnded;
    for (const auto& server : servers)
        if (server) used += server->ownCpu + server->tasksCpu;
    return used;
}

// What the processes of the run may still take of a limit of processor time, the run ended as the
// system would where none is left.
platform::CpuLimits cpuLeft() {
    const platform::CpuLimits limits = platform::cpuLimits();
    if (!limits.soft && !limits.hard) return {};
    const std::int64_t used = cpuOfTheRun();
    if (limits.hard && used >= *limits.hard) platform::endAtTheCpuLimit(true);
    if (limits.soft && used >= *limits.soft) platform::endAtTheCpuLimit(false);
    platform::CpuLimits left;
    if (limits.soft && used < *limits.soft) left.soft = *limits.soft - used;
    if (limits.hard) left.hard = *limits.hard - used;
    return left;
}

// A server started for the reports of `kind`, told its set-up; none where the system gives none.
Server* serverFor(std::size_t kind) {
    if (servers[kind]) return &*servers[kind];
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            platform::Channel channel = platform::Channel::make();
            try {
                platform::ChildProcess process = platform::ChildProcess::start(
                    {std::string(kChildArgument) + std::to_string(platform::processId()), std::string(kServerRole)},
                    channel.given);
                channel.closeGiven();
                SetUp setUp{.debugLogs = debugLogsOfTheRun,
                            .ignoringInterrupts = platform::handedIgnoring(SIGINT),
                            .ignoringChildren = platform::handedIgnoring(SIGCHLD)};
                if (kind < formats::kDocumentFormats.size()) setUp.format = formats::kDocumentFormats[kind];
                const std::string frame = encoded(setUp);
                servers[kind].emplace(Server{.process = std::move(process), .channel = channel.kept});
                if (!platform::sendFrame(channel.kept, kSetUp, {frame})) {
                    drop(servers[kind]);
                    return nullptr;
                }
                return &*servers[kind];
            } catch (...) {
                channel.close();
                throw;
            }
        } catch (const std::system_error& e) {
            // out of descriptors: the server least lately given a report makes room
            const bool descriptors =
                e.code() == std::errc::too_many_files_open || e.code() == std::errc::too_many_files_open_in_system;
            std::optional<Server>* oldest = nullptr;
            for (auto& server : servers)
                if (server && (!oldest || server->used < (*oldest)->used)) oldest = &server;
            if (!descriptors || !oldest) return nullptr;
            drop(*oldest);
        }
    }
    return nullptr;
}

// Whether the file the write of a report's process made is in place at its name: then the protocol
// is written, and the folder flushed, as the write would have flushed it.
bool inPlace(const FileMade& made) {
    struct stat st;
    if (::fstatat(made.folder, made.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        platform::FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)} !=
            made.identity)
        return false;
    if (const int folder = ::openat(made.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

// The file a report's process made and left at its temporary name, removed.
void removeWhatItLeft(const FileMade& made) {
    struct stat st;
    if (made.temporary.empty() || ::fstatat(made.folder, made.temporary.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        platform::FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)} !=
            made.identity)
        return;
    ::unlinkat(made.folder, made.temporary.c_str(), 0);
}

// The process of a report, forked by its server: its descriptors and signals as the run's, its
// threads started as a run's start takes them, its report checked, its end told; the process ends there.
[[noreturn]] void runTask(Application& application, ChannelRelay& relay, const SetUp& setUp, long server,
                          const std::string& bytes, const std::vector<int>& descriptors) {
    platform::becomeATask(descriptors[0], descriptors.size() > 1 ? descriptors[1] : -1, setUp.ignoringInterrupts,
                          setUp.ignoringChildren);
    platform::retitleTheLastArgument(kServerRole, kReportRole);
    if (!platform::endWithTheParent(server)) platform::endProcess(2);
    try {
        platform::CpuLimits left;
        const std::optional<ReportApart::Request> request = decoded(bytes, left);
        if (!request) throw std::runtime_error("нет задания процесса проверки отчёта");
        platform::limitCpuTo(left);
        // the interrupt's thread first, as a run's; without one the interrupt ends the process as the
        // system does, and the run clears what it leaves
        try {
            platform::onInterrupt(
                [] {
                    platform::abandonAtomicWrites();
                    // a protocol in place has its lines, as a run without the interrupt would say them
                    platform::awaitWritesSaid(std::chrono::seconds(5));
                },
                130);
        } catch (const std::system_error&) {
        }
        application.startDeferredThreads();
        taskFacts.useCase = &application.useCase();
        taskFacts.request = &*request;
        platform::tellFilesMadeTo(tellTheFileMade);
        relay.open();
        ReportApart::Outcome outcome;
        const int exitCode = checkOfTheChild(*request, application.useCase(), outcome);
        if (const auto backend = log::currentBackend()) backend->sayLinesLost();
        std::string end;
        putOutcome(end, outcome);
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

#endif

}  // namespace

void ReportApart::enable() noexcept { enabled.store(true); }

bool ReportApart::wanted() {
    return enabled.load() && platform::ChildProcess::supported() && platform::underAMemoryLimit();
}

std::optional<long> ReportApart::parentOf(const std::vector<std::string>& arguments) {
    // a user's arguments of that form, without the channel a server is handed, are no server's
    if (arguments.size() != 2 || !arguments[0].starts_with(kChildArgument) || arguments[1] != kServerRole ||
        !platform::channelHandedDown())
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
    if (platform::descriptorLimit() < kDescriptorsOfAReport) {
        outcome.given = false;
        return outcome;
    }
    if (const auto backend = std::dynamic_pointer_cast<log::ConfiguredBackend>(log::currentBackend()))
        debugLogsOfTheRun = backend->configuration().name() == log::LoggingConfiguration::kDebugName;
    const platform::CpuLimits left = cpuLeft();
    const std::string frame = encoded(request, left);
    const std::size_t kind = serverKindOf(request.input);
    Server* server = nullptr;
    platform::Channel channel;
    struct Closed {
        platform::Channel& channel;
        ~Closed() { channel.close(); }
    } closed{channel};
    std::string bytes;
    long task = 0;
    // a server that ended since its last report is started again, once
    for (int attempt = 0; attempt < 2; ++attempt) {
        const bool fresh = !servers[kind];
        server = serverFor(kind);
        if (!server) break;
        try {
            channel = platform::Channel::make();
        } catch (const std::system_error&) {
            break;
        }
        server->used = ++requestsMade;
        const int descriptors[] = {channel.given, request.folder};
        platform::childUnderWayStarts();
        const bool sent = platform::sendFrame(server->channel, kRequest, {frame},
                                              std::span<const int>(descriptors, request.folder >= 0 ? 2 : 1));
        channel.closeGiven();
        const auto answer = sent ? platform::receiveFrame(server->channel, bytes) : std::nullopt;
        if (answer == kStarted) {
            std::string_view from(bytes);
            std::int64_t id = 0;
            if (platform::takeNumber(from, id) && id > 0) task = static_cast<long>(id);
            platform::childUnderWayIs(task);
            break;
        }
        platform::childUnderWayEnded();
        channel.close();
        if (answer == platform::kStartWithoutMemory) {
            // the server's start found too little: the report's, as it would alone
            drop(servers[kind]);
            outcome.noMemory = true;
            return outcome;
        }
        // the system gives no process for it (a limit of processes, no memory for one)
        if (answer == kNotForked) break;
        drop(servers[kind]);
        if (fresh) break;
    }
    if (task == 0) {
        // no process for it: checked in the run's own
        outcome.given = false;
        return outcome;
    }
    std::optional<FileMade> made;
    std::vector<int> descriptors;
    {
        const auto backend = log::currentBackend();
        while (const auto kind = platform::receiveFrame(channel.kept, bytes, &descriptors)) {
            std::string_view from(bytes);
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
            } else if (*kind == kFileMade && !made) {
                try {
                    made = decodedFileMade(from, descriptors);
                } catch (const std::bad_alloc&) {
                }
            } else if (*kind == kEnd) {
                outcome.ended = takeOutcome(from, outcome);
            } else if (*kind == platform::kStartWithoutMemory) {
                outcome.noMemory = true;
            } else if (*kind == kStartFailed) {
                outcome.reason.assign(from);
            }
            for (const int descriptor : descriptors) ::close(descriptor);
            descriptors.clear();
        }
    }
    channel.close();
    platform::childUnderWayEnded();
    platform::ChildEnd end;
    {
        const auto answer = platform::receiveFrame(server->channel, bytes);
        std::string_view from(bytes);
        std::int64_t code = -1, signal = 0, taskCpu = 0, ownCpu = 0;
        if (answer == kEnded && platform::takeNumber(from, code) && platform::takeNumber(from, signal) &&
            platform::takeNumber(from, taskCpu) && platform::takeNumber(from, ownCpu)) {
            if (code >= 0) end.exitCode = static_cast<int>(code);
            end.signal = static_cast<int>(signal);
            server->tasksCpu += taskCpu;
            server->ownCpu = ownCpu;
        } else {
            // the server ended: the report's process with it
            drop(servers[kind]);
        }
    }
    struct MadeClosed {
        std::optional<FileMade>& made;
        ~MadeClosed() {
            if (made) ::close(made->folder);
        }
    } madeClosed{made};
    // the interrupt ended the child: its thread ends the run, saying so
    if (platform::interruptCame()) platform::endProcess(2);
    if (end.signal == SIGKILL || end.signal == SIGXCPU) (void)cpuLeft();
    if (!outcome.ended && !outcome.noMemory && outcome.reason.empty() && made) {
        // ended after its protocol was in place: written all the same; else what it left goes
        if (inPlace(*made)) {
            outcome = made->outcome;
            outcome.ended = true;
            saySaved(made->outputText);
            return outcome;
        }
        removeWhatItLeft(*made);
    } else if (made && !outcome.written) {
        removeWhatItLeft(*made);
    }
    if (!outcome.ended && !outcome.noMemory && outcome.reason.empty()) outcome.reason = endWithoutAWord(end);
    return outcome;
}

void ReportApart::serve(const std::optional<std::error_code>& noRunThread) {
    // the thread the lines name "main", wherever it runs
    (void)log::threadName();
    try {
        std::string bytes;
        std::optional<SetUp> setUp;
        if (platform::receiveFrame(kChildChannel, bytes) == kSetUp) setUp = decodedSetUp(bytes);
        if (!setUp) throw std::runtime_error("нет задания процесса проверки отчётов");
        refuseAStartWithoutItsThreads(std::nullopt, noRunThread);
        const auto relay = std::make_shared<ChannelRelay>();
        Application application({.arguments = {},
                                 .debugLogs = setUp->debugLogs,
                                 .environment = processEnvironment(),
                                 .startupListener = [](std::vector<std::string>, MirtCheckUseCase&) -> ReadySignal {
                                     return [] { return std::optional<int>(); };
                                 },
                                 .relay = relay,
                                 .deferThreads = true});
        application.prepareFor(setUp->format);
        const long self = platform::processId();
        std::vector<int> descriptors;
        while (const auto kind = platform::receiveFrame(kChildChannel, bytes, &descriptors)) {
            const auto closeThem = [&] {
                for (const int descriptor : descriptors) ::close(descriptor);
                descriptors.clear();
            };
            if (*kind != kRequest || descriptors.empty()) {
                closeThem();
                continue;
            }
            long task = 0;
            try {
                task = platform::forkATask();
            } catch (const std::system_error& e) {
                closeThem();
                std::string error;
                platform::putNumber(error, platform::errnoOf(e.code()));
                if (!platform::sendFrame(kChildChannel, kNotForked, {error})) break;
                continue;
            }
            if (task == 0) runTask(application, *relay, *setUp, self, bytes, descriptors);
            closeThem();
            std::string started;
            platform::putNumber(started, task);
            platform::sendFrame(kChildChannel, kStarted, {started});
            const platform::ChildEnd end = platform::waitForChild(task);
            std::string ended;
            platform::putNumber(ended, end.exitCode.value_or(-1));
            platform::putNumber(ended, end.signal);
            platform::putNumber(ended, end.cpuNanos);
            platform::putNumber(ended, platform::ownCpuNanos());
            if (!platform::sendFrame(kChildChannel, kEnded, {ended})) break;
        }
        platform::endProcess(0);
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
    outcome.given = false;
    return outcome;
}

void ReportApart::serve(const std::optional<std::error_code>&) { platform::endProcess(2); }

#endif

void ReportApart::sayNotEnded(const Outcome& outcome, std::string_view inputText, const std::filesystem::path& input) {
    if (outcome.noMemory)
        sayFileFailed(std::bad_alloc(), inputText, input);
    else
        sayFileFailed(std::runtime_error(outcome.reason), inputText, input);
}

}  // namespace mirt::app
