#include "app/ReportApart.h"

#include "log/ConfiguredBackend.h"
#include "log/Logger.h"
#include "log/PatternLayout.h"
#include "app/Application.h"
#include "app/CheckCommand.h"
#include "app/FileOutputWriter.h"
#include "app/FileRun.h"
#include "app/PathText.h"
#include "platform/AtomicWrite.h"
#include "platform/ChildProcess.h"
#include "platform/FailureReason.h"
#include "platform/File.h"
#include "platform/OutputPlace.h"
#include "platform/OwnFiles.h"
#include "platform/Process.h"
#include "reading/InputFileLoader.h"
#include "values/HeldCause.h"
#include "xml/OutOfMemory.h"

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
using platform::kChildInput;

namespace {

const log::Logger kLog{"mirt.app.service.UppOutputService"};

constexpr std::string_view kChildArgument = "--report-apart-of=";
// A report's process has its channel, folder and report at 3, 4 and 5, and its report, its
// protocol's file and the looks of its write beside them: with fewer descriptors, a report is checked
// in the run's own process, as without a limit.
constexpr long kDescriptorsOfAReport = 16;

std::atomic<bool> enabled{false};
// The environment's mark of a report's process: its heap the C library's (NewDelete.cpp).
constexpr char kHeapMark[] = "MIRT_REPORT_APART=1";
static_assert(std::string_view(kHeapMark).starts_with(platform::kHeapOfAReportApart));
// The arguments of a report's process, made as the run starts: a check apart takes no memory for them.
std::vector<std::string>* childArguments = nullptr;

#ifndef _WIN32

namespace frames = platform::frames;

// The fields of a frame, put into its bytes (Put) or taken back from them (Take) by one list of them
// in one order (the ...Fields functions below).
struct Put {
    std::string bytes;
    void operator()(std::int64_t number) { platform::putNumber(bytes, number); }
    void operator()(int number) { (*this)(std::int64_t{number}); }
    void operator()(std::uint64_t number) { (*this)(static_cast<std::int64_t>(number)); }
    void operator()(bool flag) { platform::putNumber(bytes, flag); }
    void operator()(std::string_view text) { platform::putText(bytes, text); }
    void operator()(const std::string& text) { platform::putText(bytes, text); }
    void operator()(const fs::path& path) { platform::putText(bytes, path.native()); }
    void operator()(const std::vector<std::string>& texts) {
        (*this)(static_cast<std::int64_t>(texts.size()));
        for (const std::string& text : texts) (*this)(std::string_view(text));
    }
    void operator()(const std::optional<std::string>& text) {
        (*this)(text.has_value());
        (*this)(std::string_view(text ? *text : std::string()));
    }
    // (none as -1)
    void operator()(const std::optional<std::int64_t>& number) { (*this)(number.value_or(-1)); }
    void operator()(const std::optional<std::error_code>& error) {
        (*this)(std::int64_t{error ? platform::errnoOf(*error) : 0});
    }
    void operator()(const ReportApart::Request::Kind& kind) { (*this)(static_cast<std::int64_t>(kind)); }
    void operator()(const std::optional<platform::FileIdentity>& file) {
        (*this)(file.has_value());
        (*this)(file ? file->device : 0);
        (*this)(file ? file->index : 0);
    }
    // a descriptor of the run's, handed down at `at`
    void handed(int descriptor, int) { (*this)(descriptor >= 0); }
};

struct Take {
    std::string_view from;
    bool taken = true;
    void operator()(std::int64_t& number) { taken = taken && platform::takeNumber(from, number); }
    void operator()(int& number) {
        std::int64_t value = 0;
        (*this)(value);
        taken = taken && value >= INT32_MIN && value <= INT32_MAX;
        number = static_cast<int>(value);
    }
    void operator()(std::uint64_t& number) {
        std::int64_t value = 0;
        (*this)(value);
        number = static_cast<std::uint64_t>(value);
    }
    void operator()(bool& flag) {
        std::int64_t number = 0;
        (*this)(number);
        flag = number != 0;
    }
    void operator()(std::string& text) { taken = taken && platform::takeText(from, text); }
    void operator()(fs::path& path) {
        std::string text;
        (*this)(text);
        path = fs::path(std::move(text));
    }
    void operator()(std::vector<std::string>& texts) {
        std::int64_t count = 0;
        (*this)(count);
        texts.clear();
        for (std::int64_t i = 0; taken && i < count; ++i) (*this)(texts.emplace_back());
        taken = taken && count >= 0;
    }
    void operator()(std::optional<std::string>& text) {
        bool there = false;
        std::string value;
        (*this)(there);
        (*this)(value);
        if (there) text = std::move(value);
    }
    void operator()(std::optional<std::int64_t>& number) {
        std::int64_t value = 0;
        (*this)(value);
        if (value >= 0) number = value;
    }
    void operator()(std::optional<std::error_code>& error) {
        std::int64_t value = 0;
        (*this)(value);
        if (value != 0) error = std::error_code(static_cast<int>(value), std::generic_category());
    }
    void operator()(ReportApart::Request::Kind& kind) {
        std::int64_t value = 0;
        (*this)(value);
        taken = taken && (value == static_cast<char>(ReportApart::Request::Kind::FOLDER) ||
                          value == static_cast<char>(ReportApart::Request::Kind::SINGLE));
        if (taken) kind = static_cast<ReportApart::Request::Kind>(value);
    }
    void operator()(std::optional<platform::FileIdentity>& file) {
        bool there = false;
        platform::FileIdentity identity;
        (*this)(there);
        (*this)(identity.device);
        (*this)(identity.index);
        if (there) file = identity;
    }
    void handed(int& descriptor, int at) {
        bool there = false;
        (*this)(there);
        descriptor = there ? at : -1;
    }
};

// The bytes of a frame's fields (`fields(put, value)`), and the value of a frame's bytes: none where
// they are not such a frame.
template <class Value, class Fields>
std::string bytesOf(const Value& value, Fields fields) {
    Put put;
    fields(put, value);
    return std::move(put.bytes);
}

template <class Value, class Fields>
std::optional<Value> valueOf(std::string_view bytes, Fields fields) {
    Take take{bytes};
    Value value{};
    fields(take, value);
    if (!take.taken) return std::nullopt;
    return value;
}

// A report's request as its process takes it: with what it may take of a limit of processor time,
// the run's logs, the signals the run was handed ignoring, and the run's own files (its log and lock).
struct Task {
    ReportApart::Request request;
    platform::CpuLimits cpuLeft;
    bool debugLogs = false;
    bool ignoringChildren = false;
    platform::OwnFiles ownFiles;
};

constexpr auto taskFields = [](auto& f, auto& t) {
    auto& r = t.request;
    f(r.kind);
    f(r.input);
    f.handed(r.heldInput, kChildInput);
    f(r.inputText);
    f(r.outputText);
    f(r.folderPath);
    f(r.name);
    f.handed(r.heldFolder, kChildFolder);
    f(r.findsFolderAgain);
    f(r.output);
    f(r.handedOutput);
    f(r.ids.report);
    f(r.ids.paymentRecord);
    f(r.clearedFolders);
    f(t.cpuLeft.soft);
    f(t.cpuLeft.hard);
    f(t.debugLogs);
    f(t.ignoringChildren);
    f(t.ownFiles.log);
    f(t.ownFiles.lock);
};

constexpr auto outcomeFields = [](auto& f, auto& o) {
    f(o.written);
    f(o.writeError);
    f(o.ids.report);
    f(o.ids.paymentRecord);
    f(o.clearedFolders);
    f(o.folderFoundAgain);
};

// The file a report's write made, as its process told it, with what the report's end would have told
// by then: where the file is in place once the process has ended without telling its end, the
// protocol is written.
struct FileMade {
    int folder = -1;
    fs::path name, temporary;
    platform::FileIdentity identity{};
    // the protocol's path and the temporary's, as lines show them
    std::string outputText, temporaryText;
    ReportApart::Outcome outcome;
};

constexpr auto fileMadeFields = [](auto& f, auto& m) {
    f(m.name);
    f(m.temporary);
    f(m.identity.device);
    f(m.identity.index);
    f(m.outputText);
    f(m.temporaryText);
    outcomeFields(f, m.outcome);
};

// The child's lines, handed to the run once its report begins: what its start says, the run has said.
class ChannelRelay final : public log::LineRelay {
public:
    void open() noexcept { open_.store(true); }
    void write(std::string_view consoleLine, std::string_view fileLine) noexcept override {
        if (!open_.load()) return;
        // the console's line after its length (as putNumber writes one), then the file's: taking no memory
        char size[8];
        for (int i = 0; i < 8; ++i) size[i] = static_cast<char>((consoleLine.size() >> (8 * i)) & 0xFF);
        platform::sendFrame(kChildChannel, frames::kLine, {std::string_view(size, 8), consoleLine, fileLine});
    }

private:
    std::atomic<bool> open_{false};
};

// What the process of a report tells of the file its write makes.
struct TaskFacts {
    MirtCheckUseCase* useCase = nullptr;
    const ReportApart::Request* request = nullptr;
    // the protocol's path as lines show it, and its folder's
    std::string outputText;
    fs::path folderPath;
};
TaskFacts taskFacts;

void tellTheFileMade(int folder, const fs::path& name, const fs::path& temporary,
                     const platform::FileIdentity& identity) noexcept {
    try {
        const ReportApart::Request& r = *taskFacts.request;
        const fs::path& folderPath = r.kind == ReportApart::Request::Kind::FOLDER ? r.folderPath : taskFacts.folderPath;
        FileMade made{.name = name,
                      .temporary = temporary,
                      .identity = identity,
                      .outputText = r.kind == ReportApart::Request::Kind::FOLDER ? r.outputText : taskFacts.outputText,
                      .temporaryText = platform::shownPath(platform::absolutePath(
                          folderPath == "." ? temporary : platform::joinPath(folderPath, temporary)))};
        ReportApart::Outcome& o = made.outcome;
        o.written = true;
        o.ids = taskFacts.useCase->idsMark();
        const auto& cleared = taskFacts.useCase->outputWriter().clearedFolders();
        o.clearedFolders.assign(cleared.begin(), cleared.end());
        o.folderFoundAgain = r.heldFolder >= 0 && folder != kChildFolder;
        const std::string bytes = bytesOf(made, fileMadeFields);
        const int descriptors[] = {folder};
        platform::sendFrame(kChildChannel, frames::kFileMade, {bytes}, descriptors);
    } catch (...) {
        // untold: a process that ends before its end is told has no protocol said for it
    }
}

// The protocol's saved line, for the run to say: whatever comes of this process after it, the run
// says it once.
bool tellTheSavedLine(const std::string& outputText) noexcept {
    return platform::sendFrame(kChildChannel, frames::kSaid, {outputText});
}

// A folder the write makes, told before it is made and as it is, with the folder it is made in.
void tellTheFolderMade(int parent, const std::string& name,
                       const std::optional<platform::FileIdentity>& made) noexcept {
    char identity[16];
    const platform::FileIdentity id = made.value_or(platform::FileIdentity{});
    for (int i = 0; i < 8; ++i) {
        identity[i] = static_cast<char>((id.device >> (8 * i)) & 0xFF);
        identity[8 + i] = static_cast<char>((id.index >> (8 * i)) & 0xFF);
    }
    const int descriptors[] = {parent};
    platform::sendFrame(kChildChannel, frames::kFolderMade,
                        {std::string_view(made ? "1" : "0", 1), std::string_view(identity, 16), name}, descriptors);
}

// The folders a report's write made, as its process told them, each in the folder it was made in
// (held open), in the order they were made: where the process ended before its protocol was in place,
// they are taken away again, the last first, those still empty and, where it told it, of the identity
// made.
struct FoldersMade {
    struct Made {
        int parent = -1;
        std::string name;
        std::optional<platform::FileIdentity> identity;
    };
    std::vector<Made> made;

    FoldersMade() = default;
    FoldersMade(const FoldersMade&) = delete;
    FoldersMade& operator=(const FoldersMade&) = delete;
    ~FoldersMade() {
        for (const Made& folder : made) ::close(folder.parent);
    }

    // A frame of kFolderMade: its descriptor taken.
    void take(std::string_view bytes, std::vector<int>& descriptors) noexcept {
        if (descriptors.size() != 1 || bytes.size() < 17) return;
        const int parent = descriptors[0];
        std::uint64_t device = 0, index = 0;
        for (int i = 0; i < 8; ++i) {
            device |= std::uint64_t{static_cast<unsigned char>(bytes[1 + i])} << (8 * i);
            index |= std::uint64_t{static_cast<unsigned char>(bytes[9 + i])} << (8 * i);
        }
        const std::string_view name = bytes.substr(17);
        try {
            if (bytes[0] == '1') {
                // the one told before it was made, now made
                for (Made& folder : made)
                    if (folder.name == name && !folder.identity && sameFolder(folder.parent, parent)) {
                        folder.identity = platform::FileIdentity{device, index};
                        return;
                    }
            } else {
                made.push_back({parent, std::string(name), std::nullopt});
                descriptors.clear();
            }
        } catch (const std::bad_alloc&) {
            // not taken away: a folder may stay where memory was wanting
        }
    }

    void takeAway() noexcept {
        for (auto folder = made.rbegin(); folder != made.rend(); ++folder) {
            struct stat st;
            if (::fstatat(folder->parent, folder->name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode))
                continue;
            if (folder->identity &&
                (platform::FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)} !=
                 *folder->identity))
                continue;
            // one that holds anything stays
            ::unlinkat(folder->parent, folder->name.c_str(), AT_REMOVEDIR);
        }
    }

    static bool sameFolder(int a, int b) {
        struct stat x, y;
        return ::fstat(a, &x) == 0 && ::fstat(b, &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
    }
};

std::optional<FileMade> fileMadeOf(std::string_view bytes, std::vector<int>& descriptors) {
    if (descriptors.size() != 1) return std::nullopt;
    std::optional<FileMade> made = valueOf<FileMade>(bytes, fileMadeFields);
    if (made) {
        made->folder = descriptors[0];
        descriptors.clear();
    }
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
                r.heldFolder >= 0 ? OutputPlace::inHeldFolder(kChildFolder, r.folderPath, r.name, r.findsFolderAgain)
                                  : OutputPlace::of(r.folderPath, OutputPlace::AtEnd::FOLLOW).asFolder().file(r.name));
            request.emplace(CheckRequest{.input = r.input,
                                         .output = place->path(),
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
        // the run's descriptor that the output path takes, as this process has it
        const platform::OutputPlace::HandedAs handed{.run = r.handedOutput,
                                                     .here = r.handedOutput >= 0 ? kChildFolder : -1};
        const auto output = [&] { return CheckCommand::resolveOutputPath(r.input, r.output, handed); };
        exitCode = runGuarded(useCase, r.input, output, &failure, [](const CheckRequest& made) {
            try {
                taskFacts.outputText = made.outputText;
                taskFacts.folderPath = made.place->folderPath();
            } catch (const std::bad_alloc&) {
            }
        });
    }
    outcome.written = exitCode == 0;
    if (!outcome.written) outcome.writeError = protocolWriteError(failure);
    outcome.ids = useCase.idsMark();
    outcome.clearedFolders.assign(writer.clearedFolders().begin(), writer.clearedFolders().end());
    outcome.folderFoundAgain = place && r.heldFolder >= 0 && place->heldFolder() != kChildFolder;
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

// What the processes of the run may still take of the limit of processor time it was handed (the
// run's own time and that of the processes it has waited for counted), the run ended as the system
// would where none is left.
platform::CpuLimits cpuLeft() {
    const platform::CpuLimits limits = platform::handedCpuLimits();
    if (!limits.soft && !limits.hard) return {};
    const std::int64_t used = platform::ownCpuNanos() + platform::childrenCpuNanos();
    if (limits.hard && used >= *limits.hard) platform::endAtTheCpuLimit(true);
    if (limits.soft && used >= *limits.soft) platform::endAtTheCpuLimit(false);
    platform::CpuLimits left;
    if (limits.soft && used < *limits.soft) left.soft = *limits.soft - used;
    if (limits.hard) left.hard = *limits.hard - used;
    return left;
}

// Whether `name` of its folder holds the file the write of a report's process made.
bool holdsTheFileMade(const FileMade& made, const fs::path& name) {
    struct stat st;
    return !name.empty() && ::fstatat(made.folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           platform::FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)} ==
               made.identity;
}

// Whether the file the write of a report's process made is in place at its name: then the protocol
// is written, and the folder flushed, as the write would have flushed it.
bool inPlace(const FileMade& made) {
    if (!holdsTheFileMade(made, made.name)) return false;
    if (const int folder = ::openat(made.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

// Whether anything is at the temporary name of the file made.
bool somethingAtTheTemporary(const FileMade& made) {
    struct stat st;
    return !made.temporary.empty() && ::fstatat(made.folder, made.temporary.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// The file a report's process made and left at its temporary name, removed.
void removeWhatItLeft(const FileMade& made) {
    if (holdsTheFileMade(made, made.temporary)) ::unlinkat(made.folder, made.temporary.c_str(), 0);
}

// A start of a report's process that failed, told to the run: its reason, or that it found no memory
// (which ends the process).
void tellTheStartFailed(const std::exception& e) noexcept {
    if (dynamic_cast<const std::bad_alloc*>(&e)) platform::endAStartWithoutMemory();
    try {
        const std::string reason = log::describeReasons(e);
        platform::sendFrame(kChildChannel, frames::kStartFailed, {reason});
    } catch (const std::bad_alloc&) {
        platform::endAStartWithoutMemory();
    }
}

#endif

}  // namespace

ReportApart::Attempt::Attempt(MirtCheckUseCase& useCase, const fs::path& input, bool ahead)
    : useCase_(useCase), ids_(useCase.idsMark()), file_(useCase.keepInputFileOf(input)) {
    held_.emplace(ahead ? log::HeldLines::AtAnInterrupt::DROPPED : log::HeldLines::AtAnInterrupt::SAID);
}

bool ReportApart::Attempt::ended(const std::exception_ptr& failure) {
    if (wantedMemory(failure)) {
        held_.reset();
        useCase_.rewindIds(ids_);
        return false;
    }
    held_->release();
    file_->file.reset();
    return true;
}

bool ReportApart::wantedMemory(std::exception_ptr failure) {
    // the program's and the parser's own, however held
    if (xml::outOfMemory(failure)) return true;
    // or the system's answer that it had none, however wrapped
    const auto noMemory = [](const std::error_code& error) { return error == std::errc::not_enough_memory; };
    while (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            const auto* system = dynamic_cast<const std::system_error*>(&e);
            const auto* write = dynamic_cast<const OutputWriteError*>(&e);
            const auto* look = dynamic_cast<const platform::PathLookFailure*>(&e);
            if ((system && noMemory(system->code())) || (write && noMemory(write->error())) ||
                (look && noMemory(look->error())))
                return true;
            const auto* held = dynamic_cast<const values::HeldCause*>(&e);
            const auto* nested = dynamic_cast<const std::nested_exception*>(&e);
            failure = held && held->cause() ? held->cause() : nested ? nested->nested_ptr() : nullptr;
        } catch (...) {
            return false;
        }
    }
    return false;
}

ReportApart::Road ReportApart::roadOf(const fs::path& input) {
    if (!wanted()) return Road::HERE;
    // what a check of the report needs in the run's own process, as its size and its markup tell
    const auto room = reading::roomOfACheckOf(input);
    return room && platform::limitLeavesLessThan(*room) ? Road::APART : Road::ATTEMPT;
}

void ReportApart::enable() noexcept {
#ifndef _WIN32
    try {
        if (!childArguments)
            childArguments =
                new std::vector<std::string>{std::string(kChildArgument) + std::to_string(platform::processId())};
    } catch (const std::bad_alloc&) {
        // made again where a report goes apart
    }
#endif
    enabled.store(true);
}

bool ReportApart::wanted() {
    return enabled.load() && platform::ChildProcess::supported() && platform::underAMemoryLimit();
}

std::optional<long> ReportApart::parentOf(const std::vector<std::string>& arguments) {
    // a user's argument of that form, without the channel a process of a report is handed, is none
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
    if (platform::descriptorLimit() < kDescriptorsOfAReport) {
        outcome.given = false;
        return outcome;
    }
    platform::Channel channel;
    struct Closed {
        platform::Channel& channel;
        ~Closed() { channel.close(); }
    } closed{channel};
    std::optional<platform::ChildProcess> child;
    // a want of memory on the way to the report's process is the report's
    try {
        Task task{.request = request,
                  .cpuLeft = cpuLeft(),
                  .ignoringChildren = platform::handedIgnoringChildren(),
                  .ownFiles = platform::ownFiles()};
        if (const auto backend = std::dynamic_pointer_cast<log::ConfiguredBackend>(log::currentBackend()))
            task.debugLogs = backend->configuration().name() == log::LoggingConfiguration::kDebugName;
        const std::string frame = bytesOf(task, taskFields);
        if (!childArguments) enable();
        if (!childArguments) throw std::bad_alloc();
        channel = platform::Channel::make();
        child.emplace(platform::ChildProcess::start(*childArguments, channel.given,
                                                    {.folder = request.heldFolder, .input = request.heldInput},
                                                    {std::string_view(kHeapMark)}));
        platform::childUnderWayIs(child->id());
        channel.closeGiven();
        platform::sendFrame(channel.kept, frames::kRequest, {frame});
    } catch (const std::bad_alloc&) {
        outcome.noMemory = true;
    } catch (const std::system_error& e) {
        // the system gives no process for it (a limit of processes or descriptors, no /proc); too little
        // memory for one is the report's want of memory
        if (e.code() == std::errc::not_enough_memory)
            outcome.noMemory = true;
        else
            outcome.given = false;
    }
    if (!child) return outcome;
    std::optional<FileMade> made;
    FoldersMade folders;
    bool said = false;
    std::vector<int> descriptors;
    {
        const auto backend = log::currentBackend();
        std::string bytes;
        while (const auto kind = platform::receiveFrame(channel.kept, bytes, &descriptors)) {
            std::string_view from(bytes);
            if (*kind == frames::kLine) {
                std::int64_t size = 0;
                if (!platform::takeNumber(from, size) || size < 0 || static_cast<std::uint64_t>(size) > from.size()) {
                    // a line that found no memory here
                    log::noteLinesLost();
                } else {
                    try {
                        if (backend)
                            backend->writeLines(from.substr(0, static_cast<std::size_t>(size)),
                                                from.substr(static_cast<std::size_t>(size)));
                    } catch (const std::bad_alloc&) {
                        log::noteLinesLost();
                    }
                }
            } else if (*kind == frames::kFolderMade) {
                folders.take(from, descriptors);
            } else if (*kind == frames::kFileMade && !made) {
                try {
                    made = fileMadeOf(from, descriptors);
                } catch (const std::bad_alloc&) {
                }
            } else if (*kind == frames::kSaid && !said) {
                said = true;
                try {
                    saySaved(std::string(from));
                } catch (const std::bad_alloc&) {
                    log::noteLinesLost();
                }
            } else if (*kind == frames::kEnd) {
                if (auto told = valueOf<ReportApart::Outcome>(from, outcomeFields)) {
                    outcome = std::move(*told);
                    outcome.ended = true;
                }
            } else if (*kind == frames::kStartWithoutMemory) {
                outcome.noMemory = true;
            } else if (*kind == frames::kStartFailed) {
                outcome.reason.assign(from);
            }
            for (const int descriptor : descriptors) ::close(descriptor);
            descriptors.clear();
        }
    }
    channel.close();
    const platform::ChildEnd end = child->wait();
    platform::childUnderWayEnded();
    struct MadeClosed {
        std::optional<FileMade>& made;
        ~MadeClosed() {
            if (made) ::close(made->folder);
        }
    } madeClosed{made};
    // the interrupt ended the child: its thread ends the run, saying so
    if (platform::interruptCame()) platform::endProcess(2);
    if (end.signal == SIGKILL || end.signal == SIGXCPU) (void)cpuLeft();
    platform::leaveWhatTheChildrenLeft();
    const bool untold = !outcome.ended && !outcome.noMemory && outcome.reason.empty();
    if (untold && made) {
        // ended after its protocol was in place: written all the same; else what it left goes
        if (inPlace(*made)) {
            outcome = made->outcome;
            outcome.ended = true;
            if (!said) saySaved(made->outputText);
            // what its write took out of the name lies at the temporary's, for the next write into the
            // folder to take
            if (somethingAtTheTemporary(*made))
                kLog.warn("Прежний файл на пути УПП не удалось удалить ({}), он оставлен под именем: {}",
                          endWithoutAWord(end), made->temporaryText);
            return outcome;
        }
        removeWhatItLeft(*made);
    } else if (made && !outcome.written) {
        removeWhatItLeft(*made);
    }
    // a process that ended before its protocol was in place leaves none of the folders its write made
    if (!outcome.ended) folders.takeAway();
    if (untold) outcome.reason = endWithoutAWord(end);
    return outcome;
}

void ReportApart::checkTheReportAsked(const std::optional<std::error_code>& noRunThread) {
    // the thread the lines name "main", wherever it runs
    (void)log::threadName();
    try {
        std::string bytes;
        std::optional<Task> task;
        if (platform::receiveFrame(kChildChannel, bytes) == frames::kRequest) task = valueOf<Task>(bytes, taskFields);
        if (!task) throw std::runtime_error("нет задания процесса проверки отчёта");
        const Request& request = task->request;
        // the run's log and lock, which this process does not hold: its lines go to the run
        platform::noteOwnFiles(task->ownFiles);
        if (task->ignoringChildren) ::signal(SIGCHLD, SIG_IGN);
        platform::limitCpuTo(task->cpuLeft);
        refuseAStartWithoutItsThreads(std::nullopt, noRunThread);
        const auto relay = std::make_shared<ChannelRelay>();
        Application application({.arguments = {},
                                 .debugLogs = task->debugLogs,
                                 .environment = processEnvironment(),
                                 .startupListener = [](std::vector<std::string>, MirtCheckUseCase&) -> ReadySignal {
                                     return [] { return std::optional<int>(); };
                                 },
                                 .readAhead = request.input,
                                 .readAheadFrom = request.heldInput,
                                 .relay = relay});
        taskFacts.useCase = &application.useCase();
        taskFacts.request = &request;
        platform::tellFilesMadeTo(tellTheFileMade);
        platform::tellFoldersMadeTo(tellTheFolderMade);
        tellSavedTo(tellTheSavedLine);
        relay->open();
        Outcome outcome;
        const int exitCode = checkOfTheChild(request, application.useCase(), outcome);
        if (const auto backend = log::currentBackend()) backend->sayLinesLost();
        const std::string end = bytesOf(outcome, outcomeFields);
        platform::sendFrame(kChildChannel, frames::kEnd, {end});
        platform::endProcess(exitCode);
    } catch (const std::exception& e) {
        tellTheStartFailed(e);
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

void ReportApart::checkTheReportAsked(const std::optional<std::error_code>&) { platform::endProcess(2); }

#endif

std::vector<std::string> ReportApart::clearedFoldersOf(MirtCheckUseCase& useCase) {
#ifdef _WIN32
    (void)useCase;
    return {};
#else
    const auto& cleared = useCase.outputWriter().clearedFolders();
    return {cleared.begin(), cleared.end()};
#endif
}

bool ReportApart::carryOn(Outcome& outcome, MirtCheckUseCase& useCase, std::string_view inputText,
                          const std::filesystem::path& input) {
    if (outcome.ended) {
        useCase.rewindIds(outcome.ids);
#ifndef _WIN32
        try {
            useCase.outputWriter().takeAsCleared(outcome.clearedFolders);
        } catch (const std::bad_alloc&) {
            // those not taken are listed again for leftovers: the report is the one checked
        }
#endif
        return true;
    }
    if (outcome.noMemory)
        sayFileFailed(std::bad_alloc(), inputText, input);
    else
        sayFileFailed(std::runtime_error(outcome.reason), inputText, input);
    return false;
}

}  // namespace mirt::app
