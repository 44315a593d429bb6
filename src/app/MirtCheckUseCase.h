#pragma once

#include "report/Report.h"
#include "report/ReportIds.h"
#include "reading/Efs1ProcessService.h"
#include "app/FileOutputWriter.h"
#include "app/CheckRequest.h"
#include "app/ReadingFailure.h"
#include "protocol/ProtocolClock.h"
#include "protocol/XmlXsdErrorCreator.h"
#include "engine/results/ValidationGroupDto.h"
#include "engine/Efs1ValidationRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::app {

// The check of one report through its three stages (reading, validation, the protocol) and the
// protocol's output. It holds the report until the check ends. One check at a time.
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
    };

    explicit MirtCheckUseCase(Collaborators collaborators);

    // Throws std::invalid_argument without input, CheckFailedError (cause nested) when the
    // check fails; std::bad_alloc passes unchanged.
    CheckResult check(const CheckRequest& request);

private:
    // Stage 1: reads the report into `report` (empty); on a failure it holds what was read by
    // then. Throws ReadingFailure (the original nested) for a document that is not well-formed,
    // of no known format or against its schema; any other failure as it is.
    void parse(Report& report);
    // Stage 2: the check blocks of the report, in the engine's order.
    ValidationGroups validate(Report& report);
    // Stage 3: the protocol of the report and its check blocks.
    std::string generate(Report& report, ValidationGroups validationGroups);
    // Stages 2 and 3 of a report that failed reading, then the output.
    CheckResult handleParseError(const ReadingFailure& failure, Report& read);
    // The protocol holding that one failure ("АФ.КСФ.1.1" for XML, "АФ.СХ.1.1" for XSD), over the
    // header reading made or a minimal one.
    std::string generateParseError(ReadingFailureKind failure, Report& read);
    // Makes `into` (empty) a report of this check's process id with a minimal header: ids = the
    // process id, the three dates = now, no persons, not AF-2; it takes the next report id.
    void minimalReport(Report& into);
    // To the request's output file, or unchanged to standard output when the request has none.
    void write(std::string_view protocol);

    void logStart() const;
    void logInputFile() const;

    // The input's file name as the protocol names it (valid UTF-8).
    std::string inputFileName() const;
    // The same as log lines show it (control characters escaped).
    std::string shownInputFileName() const;
    // The absolute input path as log lines show it.
    std::string inputPath() const;
    // The absolute output path as log lines show it, or "<не указан>".
    std::string outputPath() const;
    std::int64_t stageDurationMs() const;
    std::int64_t totalDurationMs() const;
    void startNextStage();

    Collaborators collaborators_;
    // the running check
    CheckRequest request_;
    std::string processId_;
    std::int64_t totalStartedAt_ = 0;  // monotonic nanoseconds
    std::int64_t stageStartedAt_ = 0;
};

}  // namespace mirt::app
