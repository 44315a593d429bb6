#pragma once

#include "log/Logger.h"
#include "report/Report.h"
#include "report/ReportIds.h"
#include "reading/Efs1ProcessService.h"
#include "reading/InputFileLoader.h"
#include "app/FileOutputWriter.h"
#include "platform/KeptThreads.h"
#include "app/CheckRequest.h"
#include "app/ReadingFailure.h"
#include "protocol/ProtocolClock.h"
#include "protocol/XmlXsdErrorCreator.h"
#include "engine/results/ValidationGroupDto.h"
#include "engine/Efs1ValidationRecords.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::app {

// The data of one running check: its request (the report's paths, which outlive it), process id
// and clocks.
class MirtCheckContext {
public:
    explicit MirtCheckContext(const CheckRequest& request);

    const CheckRequest& request() const { return request_; }
    const std::string& processId() const { return processId_; }
    // The input's file name as the protocol names it (valid UTF-8).
    std::string getInputFileName() const;
    // The same as log lines show it (control characters escaped).
    std::string shownInputFileName() const;
    std::int64_t getStageDurationMs() const;
    std::int64_t getTotalDurationMs() const;
    void startNextStage();
    // Leaves a time the check spent waiting for another out of its durations.
    void leaveOut(std::chrono::steady_clock::duration waited);

private:
    const CheckRequest& request_;
    std::string processId_;
    std::int64_t totalStartedAt_ = 0;  // monotonic nanoseconds
    std::int64_t stageStartedAt_ = 0;
};

// How a check ends once its protocol is out: the line of its road.
enum class CheckEnd { CHECKED, READING_FAILED };

// The check of one report through its three stages (reading, validation, the protocol) and the
// protocol's output. One check at a time, but for the output of one, which may go on on a kept
// thread while the next check runs up to its own output (begin, writeAside, finish).
class MirtCheckUseCase {
public:
    using Report = report::Report;
    using ValidationGroups = std::vector<engine::results::ValidationGroupDto>;
    // One run of the rule engine over the report.
    using RuleEngine = std::function<::mirt::engine::ValidationRunResult(
        Report& report, const ::mirt::engine::Efs1ValidationRunRequest& request)>;
    // The protocol bytes of the report with its check blocks; fileName: the input's, as the protocol names it.
    using ProtocolWriter =
        std::function<std::string(Report& report, ValidationGroups validationGroups, const std::string& fileName)>;
    using StdoutSink = std::function<void(std::string_view bytes)>;

    // What a check works with. Tests replace the reader, the rule engine, the protocol writer and
    // standard output to make a stage fail.
    struct Collaborators {
        // Reads the report; its two reading failures are XmlDocumentException and XsdDocumentException.
        reading::Efs1ProcessService reader;
        RuleEngine ruleEngine;
        ProtocolWriter protocolWriter;
        const protocol::XmlXsdErrorCreator& xmlXsdErrorCreator;
        // Where the minimal header of a report that failed reading takes its id, as reading's reports do.
        report::ReportIds& reportIds;
        app::FileOutputWriter& outputWriter;
        // Default: the process's standard output (binary, flushed).
        StdoutSink stdoutSink = {};
        // The dates of that minimal header (the current time at the machine's offset).
        protocol::ProtocolClock clock = protocol::systemNow;
        // Where the reader takes its files, which keeps one for a caller that asks (keepInputFileOf).
        const reading::InputFileLoader* inputFiles = nullptr;
    };

    // A check up to its output: its protocol, and how the check ends once the protocol is out.
    // Dropped unfinished, it says its clean-up and ends.
    class Begun;

    explicit MirtCheckUseCase(Collaborators collaborators);

    // Throws std::invalid_argument without input, CheckFailedError (cause nested) when the
    // check fails; std::bad_alloc where memory ran out, whatever the failure that holds it (with
    // no line of its own, the report's memory given back first).
    CheckResult check(const CheckRequest& request);

    // The check up to the output of its protocol, failing as check does before it; the request
    // outlives the check begun, its protocol's write included.
    Begun begin(const CheckRequest& request);
    // Writes the protocol file of a check begun with an output path on a kept thread (here, where
    // none can be had), and says the check's end as soon as the file is in place, its lines written
    // at once whatever is held (into `lines`, where given), `written` last.
    void writeAside(Begun& check, std::function<void()> written = {}, log::HeldLines* lines = nullptr);
    // The output of a check begun (written here, or awaited where it was written aside) and the
    // check's end, failing as check does.
    CheckResult finish(Begun&& check);

    // Where the ids of the next check start. A check begun and dropped gives its ids back with
    // rewindIds, so that the checks after it number as if it had not run.
    report::ReportIds::Mark idsMark() const { return collaborators_.reportIds.mark(); }
    void rewindIds(const report::ReportIds::Mark& mark) { collaborators_.reportIds.rewind(mark); }
    // The writer of the protocol files.
    app::FileOutputWriter& outputWriter() { return collaborators_.outputWriter; }
    // The file the next read of `input` reads, kept open in the slot answered while the caller keeps it
    // (InputFileLoader::keepFileOf); an empty slot where the reader's files are not kept.
    std::shared_ptr<reading::KeptFile> keepInputFileOf(const std::filesystem::path& input) const {
        return collaborators_.inputFiles ? collaborators_.inputFiles->keepFileOf(input)
                                         : std::make_shared<reading::KeptFile>();
    }

private:
    // Stage 1: reads the report into `report` (empty); on a failure it holds what was read by
    // then. Throws ReadingFailure (the original nested) for a document that is not well-formed,
    // of no known format or against its schema; any other failure as it is.
    void parse(MirtCheckContext& context, Report& report);
    // Stage 2: the check blocks of the report, in the engine's order.
    ValidationGroups validate(MirtCheckContext& context, Report& report);
    // Stage 3: the protocol of the report and its check blocks.
    std::string generate(MirtCheckContext& context, Report& report, ValidationGroups validationGroups);
    // Stages 2 and 3 of a report that failed reading: the protocol holding that one failure
    // ("АФ.КСФ.1.1" for XML, "АФ.СХ.1.1" for XSD), over the header reading made or a minimal one.
    std::string generateParseError(MirtCheckContext& context, ReadingFailureKind failure, Report& read);
    // Makes `into` (empty) a report of this check's process id with a minimal header: ids = the
    // process id, the three dates = now, no persons, not AF-2; it takes the next report id.
    void minimalReport(const MirtCheckContext& context, Report& into);
    // The write of the protocol file of a check begun with an output path, the protocol moved into
    // it; its start said and timed.
    std::function<void()> fileWrite(Begun& check);
    // The lines of a check's end once its protocol file is in place (written), or is out.
    static void sayWritten(const MirtCheckContext& context, CheckEnd end, std::int64_t outputStartedAt);
    static void sayEnd(const MirtCheckContext& context, CheckEnd end);
    static void sayCleanUp(const MirtCheckContext& context);
    // The protocol to standard output (the request has no output path).
    void writeToStdout(const MirtCheckContext& context, std::string_view protocol);
    // The error line of a failed check and its failure.
    [[noreturn]] void fail(const MirtCheckContext& context, const std::exception& failure);

    void logStart(const MirtCheckContext& context) const;
    void logInputFile(const MirtCheckContext& context) const;

    Collaborators collaborators_;
};

class MirtCheckUseCase::Begun {
public:
    Begun(Begun&&) noexcept;
    Begun& operator=(Begun&&) = delete;
    ~Begun();

    const MirtCheckContext& context() const { return context_; }
    // Until it is written aside.
    std::size_t protocolSize() const { return protocol_.size(); }
    // A time the check waited for another's end, left out of its durations.
    void leaveOut(std::chrono::steady_clock::duration waited) { context_.leaveOut(waited); }

private:
    friend class MirtCheckUseCase;
    explicit Begun(MirtCheckContext context) : context_(std::move(context)) {}

    MirtCheckContext context_;
    CheckEnd end_ = CheckEnd::CHECKED;
    std::string protocol_;
    // the write of the protocol file, where it goes on aside (true once the check's end is said
    // there), and when the output began
    platform::KeptTask<bool> writing_;
    std::int64_t outputStartedAt_ = 0;
    // the clean-up still to say
    bool cleanUpToSay_ = true;
};

}  // namespace mirt::app
