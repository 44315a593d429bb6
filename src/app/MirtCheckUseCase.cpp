/*
 * Runs the check of one report in two halves. begin reads and validates the input and turns the
 * outcome into protocol bytes held in a Begun; finish puts them out to a file or standard output,
 * or awaits the write that writeAside has started. A document that fails as XML or against its
 * schema still gets a protocol, while other standard exceptions raised in the stages or the
 * output, want of memory apart, become one error line and a CheckFailedError. The context carries
 * the process id and both clocks through every step, so the log lines of a check share them.
 */
#include "app/MirtCheckUseCase.h"

#include "values/XmlDocumentException.h"
#include "values/XsdDocumentException.h"
#include "log/Logger.h"
#include "log/PatternLayout.h"
#include "app/PathText.h"
#include "app/ReportAtThePath.h"
#include "platform/AtomicWrite.h"
#include "platform/FailureReason.h"
#include "platform/IoException.h"
#include "platform/OutputPlace.h"
#include "protocol/ValidationErrorBuilderUtils.h"
#include "xml/OutOfMemory.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <type_traits>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace mirt::app {

namespace fs = std::filesystem;

namespace {

// Each part of the check logs under its own name.
const log::Logger kLog{"mirt.app.MirtCheckUseCase"};
const log::Logger kParsingLog{"mirt.app.service.Efs1ParsingService"};
const log::Logger kValidationLog{"mirt.app.service.Efs1ValidationService"};
const log::Logger kGenerationLog{"mirt.app.service.StandardUppGenerationService"};
const log::Logger kParseErrorLog{"mirt.app.service.ParseErrorUppGenerationService"};
const log::Logger kOutputLog{"mirt.app.service.UppOutputService"};

// Durations come from the steady clock, so a change of the system time cannot bend them; the value
// has meaning only as a difference from another one.
std::int64_t monotonicNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A log argument of an optional value: the value, or "null" when absent.
template <class T>
std::string shown(const std::optional<T>& value) {
    if (!value) return "null";
    // The choice is made at compile time because std::to_string does not take a std::string; with
    // a plain `if` the string case would not compile.
    if constexpr (std::is_same_v<T, std::string>)
        return *value;
    else
        return std::to_string(*value);
}

// The input's identity; a look at it that cannot tell fails its check, said as the input's.
std::optional<platform::FileIdentity> inputIdentity(const fs::path& input) {
    std::error_code looked;
    const auto id = platform::fileIdentity(input, looked);
    if (looked)
        throw platform::IoException("Failed to read input file: " + platform::shownPath(input),
                                    platform::failureReason(looked, platform::FileUse::READ));
    // Empty without an error means that no file is at the input, which isSameFile relies on below.
    return id;
}

// Whether the protocol's place names the input as the system resolves both: the same file where
// one is at the place, else the same free name in the same folder. A look at the place that cannot
// tell keeps its failure in the place, whose write then says it.
bool isSameFile(const fs::path& input, platform::OutputPlace& output) {
    const auto there = output.look();
    if (!there) return false;
    // A missing input gives an empty identity, which never equals that of a file found at the
    // place.
    if (const auto file = there->file()) return inputIdentity(input) == file;
    if (there->kind != platform::FileKind::MISSING) return false;
    // a free name is the input's only where the input is missing too
    if (inputIdentity(input)) return false;
    auto in = platform::OutputPlace::of(input, platform::OutputPlace::AtEnd::FOLLOW);
    const auto inputThere = in.look();
    // Names are compared only once both ends are known to be missing; a place whose look fails
    // here counts as different.
    return inputThere && inputThere->kind == platform::FileKind::MISSING && output.sameFreeName(in);
}

void writeBytesToStdout(std::string_view bytes) {
#ifdef _WIN32
    // Text already buffered goes out under the old mode before the switch. Binary mode keeps
    // Windows from writing each "\n" of the protocol as "\r\n"; it is not switched back
    // afterwards.
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const std::size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    // The flush stands first so that it runs even after a short write, and because buffered bytes
    // may fail only there. With 10 bytes given and 7 taken, the check fails although the flush
    // succeeded.
    if (std::fflush(stdout) != 0 || written != bytes.size())
        throw std::runtime_error("Failed to write protocol to standard output");
}

}  // namespace

// The id is "mirt-" and the wall clock in milliseconds since the epoch. The stage clock copies the
// total clock, so both start at the same instant; this needs totalStartedAt_ to stay declared
// before stageStartedAt_.
MirtCheckContext::MirtCheckContext(const CheckRequest& request)
    : request_(request),
      processId_("mirt-" + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::system_clock::now().time_since_epoch())
                                              .count())),
      totalStartedAt_(monotonicNanos()),
      stageStartedAt_(totalStartedAt_) {}

// Needs a request with an input, which begin makes sure of before it builds a context.
std::string MirtCheckContext::getInputFileName() const { return pathText(request_.input->filename()); }

std::string MirtCheckContext::shownInputFileName() const { return shownText(request_.input->filename()); }

// Whole milliseconds, the rest cut off: 1,999,999 ns gives 1.
std::int64_t MirtCheckContext::getStageDurationMs() const { return (monotonicNanos() - stageStartedAt_) / 1'000'000; }

std::int64_t MirtCheckContext::getTotalDurationMs() const { return (monotonicNanos() - totalStartedAt_) / 1'000'000; }

// Moves only the stage clock; the total goes on. Callers log the stage's duration first, since
// afterwards it counts from zero.
void MirtCheckContext::startNextStage() { stageStartedAt_ = monotonicNanos(); }

// Moves both starts forward by the wait: with a start at 100 ms, a wait of 30 ms and a look at 200
// ms, the duration is 70 ms, not 100. The wait has to lie within the current stage, or that stage
// would come out too short.
void MirtCheckContext::leaveOut(std::chrono::steady_clock::duration waited) {
    const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(waited).count();
    totalStartedAt_ += nanos;
    stageStartedAt_ += nanos;
}

// The exchange takes the duty to say the clean-up away from the object moved from; otherwise its
// destructor would log the line and the new owner would log it again.
MirtCheckUseCase::Begun::Begun(Begun&& other) noexcept
    : context_(std::move(other.context_)),
      end_(other.end_),
      protocol_(std::move(other.protocol_)),
      writing_(std::move(other.writing_)),
      outputStartedAt_(other.outputStartedAt_),
      cleanUpToSay_(std::exchange(other.cleanUpToSay_, false)) {}

// The report went with the stage that made the protocol; whatever the road, the check says so.
MirtCheckUseCase::Begun::~Begun() {
    // Waits for a write still going on aside, which uses the request and the writer. A failure is
    // swallowed, as an exception leaving a destructor would end the program; the clean-up line is
    // then said below.
    if (writing_.valid()) try {
            if (writing_.get()) return;  // said where it was written
        } catch (...) {
        }
    if (!cleanUpToSay_) return;
    try {
        sayCleanUp(context_);
    } catch (...) {
    }
}

MirtCheckUseCase::MirtCheckUseCase(Collaborators collaborators) : collaborators_(std::move(collaborators)) {
    // Filled in once here so that writeToStdout can call the sink without testing it; calling an
    // empty std::function throws.
    if (!collaborators_.stdoutSink) collaborators_.stdoutSink = writeBytesToStdout;
}

CheckResult MirtCheckUseCase::check(const CheckRequest& request) { return finish(begin(request)); }

MirtCheckUseCase::Begun MirtCheckUseCase::begin(const CheckRequest& request) {
    // Stands before the context is made, whose methods dereference the input, and outside the try,
    // so this exception reaches the caller as it is, without fail's line.
    if (!request.input) throw std::invalid_argument("Не указан входной XML-файл для проверки ЕФС-1");
    // From here on every way out, exceptions included, says the clean-up through Begun's
    // destructor. The report is declared after it and so is freed before that line.
    Begun check{MirtCheckContext(request)};
    MirtCheckContext& context = check.context_;
    logStart(context);
    // The report reading gives, held by this check until its protocol is made.
    auto report = std::make_unique<Report>();
    try {
        logInputFile(context);
        // Asked before reading, so that a check that could not store its protocol ends early.
        // fileWrite asks again at the write, since the place may have changed by then.
        if (request.place && isSameFile(*request.input, *request.place))
            throw std::runtime_error("Путь УПП совпадает с входным файлом, входной файл не будет перезаписан: " +
                                     request.inputText);
        // Only ReadingFailure is turned into a protocol. Whatever the handler itself throws, for
        // example while making that protocol, goes on to the outer handlers and fails the check.
        try {
            parse(context, *report);
        } catch (const ReadingFailure& failure) {
            ::mirt::xml::passOutOfMemory();
            // the console line carries the failure's reasons after the message; the log file's line the
            // failure's chain below it, root cause first
            kLog.warn(failure,
                      "Этап 1/3. Парсинг ЕФС-1 завершен с XML/XSD ошибкой: processId={}, файл={}, длительностьMs={}",
                      context.processId(), context.shownInputFileName(), context.getStageDurationMs());
            check.protocol_ = generateParseError(context, failure.kind(), *report);
            // The check returns normally, as it has a protocol to put out; this value only selects
            // the closing line in sayEnd.
            check.end_ = CheckEnd::READING_FAILED;
            return check;
        }
        auto validationGroups = validate(context, *report);
        check.protocol_ = generate(context, *report, std::move(validationGroups));
        return check;
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base, so that want of memory is neither logged by
        // fail nor wrapped in a CheckFailedError.
        throw;
    } catch (const std::exception& e) {
        ::mirt::xml::passOutOfMemory();
        fail(context, e);
    } catch (...) {
        // the parser's own failure for want of memory, where nothing caught it on its way
        ::mirt::xml::passOutOfMemory();
        throw;
    }
}

// Times and logs the start at once, but writes nothing until the returned function is called. It
// empties protocol_, so it can serve a check only once. The function refers to the request and the
// writer, not to the Begun, which may therefore be moved meanwhile. Callers test only `output`, so
// a request that has one must carry its place too.
std::function<void()> MirtCheckUseCase::fileWrite(Begun& check) {
    const CheckRequest& request = check.context_.request();
    check.outputStartedAt_ = monotonicNanos();
    kOutputLog.info("Сохранение УПП: выходнойПуть={}", request.outputText);
    // what is at the name as the protocol goes into place is taken as the checks take it
    const auto regular = [&request](std::FILE* file, const std::error_code& unopened) {
        if (file) {
            // Compares the file actually opened at the place, by identity and not by name, so
            // another name for the input is refused as well.
            const auto state = platform::openFileState(file);
            if (state && state->identity == platform::fileIdentity(*request.input))
                throw std::runtime_error("Путь УПП совпадает с входным файлом, входной файл не будет перезаписан: " +
                                         request.inputText);
        }
        refuseAReportIn(file, unopened, request.outputText);
    };
    return [&writer = collaborators_.outputWriter, &place = *request.place, bytes = std::move(check.protocol_),
            regular] { writer.write(place, bytes, regular); };
}

// The captures are evaluated here, in their order: fileWrite must come first, as it sets
// outputStartedAt_, which `startedAt` then copies. The task has its own copy of the context and
// does not touch `check`, so a later leaveOut does not change the durations it logs.
void MirtCheckUseCase::writeAside(Begun& check, std::function<void()> written, log::HeldLines* lines) {
    // Refuses a check bound for standard output, and a second write of the same check, whose
    // protocol has already been moved away.
    if (!check.context_.request().output || check.writing_.valid())
        throw std::logic_error("no protocol file to write aside");
    // the check's durations end where its protocol is in place, whatever the next check does
    auto task = [write = fileWrite(check), context = check.context_, end = check.end_,
                 startedAt = check.outputStartedAt_, written = std::move(written),
                 caller = std::string(log::threadName()), lines] {
        // Declared first and so ended last: it spans the write and its lines, and an interrupt
        // that waits for writes to be said finds both done.
        const platform::WritesSaid saying;
        std::optional<log::HeldLines::Taken> taken;
        if (lines) taken.emplace(*lines);
        write();
        // said at once, as the caller would have said it, or where its lines are held
        std::optional<log::LinesThrough> through;
        if (!lines) through.emplace();
        // The name was taken on the calling thread, so the lines carry the caller's name and not
        // that of the kept thread.
        const log::ThreadNameAs named(caller);
        sayWritten(context, end, startedAt);
        sayCleanUp(context);
        if (written) written();
        // Reached only when the file is in place and every line is said; it tells the destructor
        // not to say the clean-up again. A write that throws skips the lines above, and the
        // failure comes out where the result is taken.
        return true;
    };
    check.writing_ = platform::KeptThreads::shared().startOrRun(std::move(task));
}

CheckResult MirtCheckUseCase::finish(Begun&& begun) {
    // Taken into a local so that its destructor runs as finish ends: the clean-up line then
    // follows the closing lines or fail's error line.
    Begun check(std::move(begun));
    const MirtCheckContext& context = check.context_;
    const CheckRequest& request = context.request();
    try {
        if (check.writing_.valid()) {
            // Waits for the task and passes its failure on to the handlers below. The flag is
            // cleared only after success, so a failed write still gets its clean-up line.
            check.writing_.get();
            check.cleanUpToSay_ = false;  // said where it was written
        } else if (request.output) {
            fileWrite(check)();
            sayWritten(context, check.end_, check.outputStartedAt_);
        } else {
            writeToStdout(context, check.protocol_);
            sayEnd(context, check.end_);
        }
        return CheckResult{};
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        ::mirt::xml::passOutOfMemory();
        fail(context, e);
    } catch (...) {
        // the parser's own failure for want of memory, where nothing caught it on its way
        ::mirt::xml::passOutOfMemory();
        throw;
    }
}

// The first duration counts from fileWrite's start of the output, the second from the start of the
// check; both end now, so this is called right after the write returns.
void MirtCheckUseCase::sayWritten(const MirtCheckContext& context, CheckEnd end, std::int64_t outputStartedAt) {
    kOutputLog.info("УПП сохранен: выходнойПуть={}, длительностьMs={}, общаяДлительностьMs={}",
                    context.request().outputText, (monotonicNanos() - outputStartedAt) / 1'000'000,
                    context.getTotalDurationMs());
    sayEnd(context, end);
}

// Both ends are logged as information, since in either case a protocol came out.
void MirtCheckUseCase::sayEnd(const MirtCheckContext& context, CheckEnd end) {
    if (end == CheckEnd::CHECKED)
        kLog.info("Offline-проверка ЕФС-1 успешно завершена, УПП сформирован: processId={}, общаяДлительностьMs={}",
                  context.processId(), context.getTotalDurationMs());
    else
        kLog.info(
            "Offline-проверка ЕФС-1 завершена с ошибкой парсинга, УПП сформирован: processId={}, "
            "общаяДлительностьMs={}",
            context.processId(), context.getTotalDurationMs());
}

// Said once for a check: by the task of writeAside when its write succeeds, otherwise by the
// destructor of the Begun that still owes it.
void MirtCheckUseCase::sayCleanUp(const MirtCheckContext& context) {
    kLog.info("Очистка временного хранилища завершена: processId={}", context.processId());
}

// Has to be called from within a catch handler, because std::throw_with_nested takes the exception
// being handled as the cause. The log line gets the chain of reasons, while the new message
// repeats only the outermost one.
void MirtCheckUseCase::fail(const MirtCheckContext& context, const std::exception& failure) {
    kLog.error("Ошибка при offline-проверке ЕФС-1: processId={}, файл={}, сообщениеОшибки={}", context.processId(),
               context.shownInputFileName(), log::describeReasons(failure));
    std::throw_with_nested(
        CheckFailedError(std::string("Ошибка при offline-проверке ЕФС-1 в MIRT: ") + failure.what()));
}

void MirtCheckUseCase::parse(MirtCheckContext& context, Report& report) {
    kParsingLog.info("Этап 1/3. Парсинг ЕФС-1 начат: processId={}, файл={}", context.processId(),
                     context.shownInputFileName());
    ::mirt::reading::ParsingResponseDto response;
    // Just these two exceptions mean a bad document. Any other leaves unchanged and fails the
    // check in begin.
    try {
        response = collaborators_.reader(*context.request().input, context.processId(), report);
    } catch (const values::XmlDocumentException& e) {
        std::throw_with_nested(ReadingFailure(ReadingFailureKind::XML, e.what()));
    } catch (const values::XsdDocumentException& e) {
        std::throw_with_nested(ReadingFailure(ReadingFailureKind::XSD, e.what()));
    }
    kParsingLog.info("Этап 1/3. Парсинг ЕФС-1 завершен: processId={}, documentId={}, format={}, длительностьMs={}",
                     context.processId(), shown(response.documentId),
                     response.documentFormat ? std::string(::mirt::formats::name(*response.documentFormat)) : "null",
                     context.getStageDurationMs());
    // Not reached when reading fails, so begin's warning still shows the time of stage 1;
    // generateParseError then restarts the clock itself.
    context.startNextStage();
}

MirtCheckUseCase::ValidationGroups MirtCheckUseCase::validate(MirtCheckContext& context, Report& report) {
    kValidationLog.info("Этап 2/3. Начата валидация документа: processId={}, efs1Id={}", shown(report.processId),
                        shown(report.efs1Id));
    ::mirt::engine::Efs1ValidationRunRequest request;
    request.processId = report.processId;
    auto result = collaborators_.ruleEngine(report, request);
    // The groups are moved out before the log line, which is why it counts `groups` and not the
    // result's own list.
    ValidationGroups groups = std::move(result.validationGroups);
    kValidationLog.info(
        "Этап 2/3. Валидация завершена: processId={}, completed={}, validationGroupsCount={}, длительностьMs={}",
        shown(result.processId), result.completed, groups.size(), context.getStageDurationMs());
    context.startNextStage();
    return groups;
}

// Makes the protocol before logging, as the line gives its size. The stage clock is not restarted,
// this being the last stage; an absent metadata list counts as 0.
std::string MirtCheckUseCase::generate(MirtCheckContext& context, Report& report, ValidationGroups validationGroups) {
    std::string protocol =
        collaborators_.protocolWriter(report, std::move(validationGroups), context.getInputFileName());
    kGenerationLog.info(
        "Этап 3/3. УПП сформирован: personsCount={}, ossCount={}, dsvCount={}, dnpBasisCount={}, "
        "metadataCount={}, uppSizeBytes={}, длительностьMs={}",
        report.persons.size(), report.ossList.size(), report.dsvList.size(), report.dnpBasisList.size(),
        report.metaDataList ? report.metaDataList->size() : std::size_t{0}, protocol.size(),
        context.getStageDurationMs());
    return protocol;
}

std::string MirtCheckUseCase::generateParseError(MirtCheckContext& context, ReadingFailureKind failure, Report& read) {
    using protocol::ValidationErrorBuilderUtils;
    context.startNextStage();
    std::optional<Report> minimal;
    // A header that reading managed to make is kept, so the protocol names the real document. Only
    // without one is an empty report created and filled; `minimal` owns it until the protocol is
    // made.
    if (!read.efs1Dto) minimalReport(context, minimal.emplace());
    Report& report = minimal ? *minimal : read;
    const auto error = failure == ReadingFailureKind::XSD ? ValidationErrorBuilderUtils::buildXsdError()
                                                          : ValidationErrorBuilderUtils::buildXmlError();
    auto group = collaborators_.xmlXsdErrorCreator.createValidationGroup(error);
    kParseErrorLog.info(
        "Этап 2/3. Валидация документа пропущена из-за ошибки парсинга: processId={}, "
        "validationGroupsCount=1",
        context.processId());
    // Ends the skipped stage 2, so that the duration logged below covers only the making of the
    // protocol.
    context.startNextStage();
    std::string protocol =
        collaborators_.protocolWriter(report, ValidationGroups{std::move(group)}, context.getInputFileName());
    kParseErrorLog.info(
        "Этап 3/3. УПП с результатом XML/XSD проверки сформирован: processId={}, uppSizeBytes={}, длительностьMs={}",
        context.processId(), protocol.size(), context.getStageDurationMs());
    return protocol;
}

void MirtCheckUseCase::minimalReport(const MirtCheckContext& context, Report& into) {
    // The clock is read once, which makes the three dates equal.
    const auto now = collaborators_.clock();
    report::records::Efs1Dto header;
    header.documentUuid = context.processId();
    header.currentDocumentUuid = context.processId();
    header.processId = context.processId();
    header.documentCreationDate = now;
    header.applicationDate = now;
    header.registrationDate = now;
    header.personsCount = 0;
    header.isAf2Format = false;
    // Draws from the same sequence of ids that idsMark and rewindIds work on, so a dropped check
    // can give this one back too.
    into.setHeader(std::move(header), collaborators_.reportIds.nextReport());
}

void MirtCheckUseCase::writeToStdout(const MirtCheckContext& context, std::string_view protocol) {
    kOutputLog.info("Сохранение УПП не задано, вывод в stdout");
    // A sink that throws skips the line below, so the output is reported as done only when it was;
    // finish turns the failure into a failed check.
    collaborators_.stdoutSink(protocol);
    kOutputLog.info("УПП выведен в stdout: размерБайт={}, общаяДлительностьMs={}", protocol.size(),
                    context.getTotalDurationMs());
}

void MirtCheckUseCase::logStart(const MirtCheckContext& context) const {
    kLog.info("Начата offline-проверка ЕФС-1: processId={}, входнойФайл={}, входнойПуть={}, выходнойПуть={}",
              context.processId(), context.shownInputFileName(), context.request().inputText,
              context.request().outputText);
}

// Asks for the size without throwing, so that a missing input is left for the reading stage to
// report.
void MirtCheckUseCase::logInputFile(const MirtCheckContext& context) const {
    std::error_code ec;
    const auto size = fs::file_size(*context.request().input, ec);
    // Turned into std::bad_alloc so that begin passes it on as want of memory.
    if (ec == std::errc::not_enough_memory) throw std::bad_alloc();
    // An unknown size is logged as -1. A missing file gets only that, while one with access denied
    // also gets the warning below.
    kLog.info("Подготовка к обработке, размерВходногоФайлаБайт={}",
              ec ? std::int64_t{-1} : static_cast<std::int64_t>(size));
    // a file that is there, or may be, whose size the system did not give
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory &&
        ec != std::errc::is_a_directory && ec != std::errc::not_supported)
        kLog.warn("Размер входного файла не удалось определить: {}",
                  platform::failureReason(ec, platform::FileUse::READ));
}

}  // namespace mirt::app
