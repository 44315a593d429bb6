#pragma once

#include "app/MirtCheckUseCase.h"
#include "log/Logger.h"
#include "report/ReportIds.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace mirt::app {

// Under a limit of memory, on Linux, a report is checked first in the run's own process, as without a
// limit, its lines held (Attempt); one that wants memory there is checked again in a process of its
// own: the program started again (/proc/self/exe) for that one report, with the limits, the working
// folder, the environment, the standard streams and the signal mask of the run, whose heap is the C
// library's (it grows by pages, where mimalloc's takes 32 MiB at once), and whose verdict is the
// report's. So a report that passes costs what it costs without a limit, and one that wants memory
// in the run's process has the room it has alone, whatever came before it. The report's process makes
// its lines as the run would and hands them over, and the run writes them to its console and its log;
// the run's own checks of a folder run's protocol paths stay with it, and the protocol goes into the
// folder the run holds, which the report's process is handed. A report for which the system gives no
// process (none started, too few descriptors, no /proc) is checked in the run's own process again.
class ReportApart {
public:
    // From now on reports are checked apart where wanted(): called by the program's main alone.
    static void enable() noexcept;
    // Whether they may be: enabled, on Linux, under a limit of memory.
    static bool wanted();

    // How a report is checked: in the run's own process alone, as without a limit (HERE: no report is
    // checked apart); there first, and apart where it wants memory there (ATTEMPT); or apart at once,
    // where what the run's own process has left of the limit is less than what a check of the report
    // needs there, as its size and its markup tell, so that an attempt would only cost its time
    // (APART).
    enum class Road { HERE, ATTEMPT, APART };
    static Road roadOf(const std::filesystem::path& input);

    // The check of a report in the run's own process where it may be checked apart: its lines held,
    // said once it ends without wanting memory; else they go, and so do its ids (what comes after it
    // numbers as if it had not run), and the report is to be checked apart, from the file this check
    // read (held open meanwhile). An interrupt meanwhile says them, as they would have been said by
    // then, unless the check wanted memory (or, begun `ahead` of another's end, until it is told
    // otherwise: lines().sayAtAnInterrupt).
    class Attempt {
    public:
        Attempt(MirtCheckUseCase& useCase, const std::filesystem::path& input, bool ahead = false);
        Attempt(const Attempt&) = delete;
        Attempt& operator=(const Attempt&) = delete;
        // Its lines said, where it did not end for want of memory (`failure` none, or no such want);
        // false where it did.
        bool ended(const std::exception_ptr& failure);
        log::HeldLines& lines() { return *held_; }
        const report::ReportIds::Mark& ids() const { return ids_; }
        // The descriptor of the report's file as the check read it, for the check apart: -1 where it
        // read none.
        int input() const { return file_->descriptor(); }

    private:
        MirtCheckUseCase& useCase_;
        report::ReportIds::Mark ids_;
        std::shared_ptr<reading::KeptFile> file_;
        std::optional<log::HeldLines> held_;
    };

    // Whether a failure is a want of memory, or holds one.
    static bool wantedMemory(std::exception_ptr failure);

    // What the check of one report is given.
    struct Request {
        // FOLDER: of a folder run, whose paths and texts the run made; SINGLE: of --in or the prompt,
        // whose paths the report's process finds as the run would.
        enum class Kind : char { FOLDER = 'F', SINGLE = 'S' };
        Kind kind = Kind::SINGLE;
        std::filesystem::path input;
        // the report's file as the run read it, handed down at kChildInput (-1: read from its path)
        int heldInput = -1;
        // of a folder run: the report's texts as lines show them, and its protocol's place, the file
        // `name` in the folder at `folderPath`: the run's descriptor of that folder where it holds it,
        // which the report's process has at kChildFolder
        std::string inputText, outputText;
        std::filesystem::path folderPath, name;
        int heldFolder = -1;
        bool findsFolderAgain = true;
        // alone and at the prompt: the output path given, none where none was; where it takes a
        // descriptor the caller handed the run (`handedOutput`), that descriptor, handed down at
        // kChildFolder (`heldFolder`, the run's)
        std::optional<std::string> output;
        int handedOutput = -1;
        // the ids the report's numbers follow
        report::ReportIds::Mark ids{};
        // the folders whose leftovers of interrupted writes the run has removed
        std::vector<std::string> clearedFolders;
    };

    // How it ended.
    struct Outcome {
        // a process was given for it; else it is to be checked in the run's own
        bool given = true;
        // the child told its end: its protocol written or not, the system's error of the protocol's
        // write that failed it, the ids after it, the folders cleared by then, and whether the folder
        // held was found again by its path (removed meanwhile)
        bool ended = false;
        bool written = false;
        std::optional<std::error_code> writeError;
        report::ReportIds::Mark ids{};
        std::vector<std::string> clearedFolders;
        bool folderFoundAgain = false;
        // else why not, in the program's words, and whether for want of memory
        bool noMemory = false;
        std::string reason;
    };

    // Checks the report in a process of its own and says its lines as they come; an interrupt
    // meanwhile ends that process and the run (this never returns then). A process that ended once its
    // protocol was in place wrote it: said saved here, where it had not said so; one that ended before
    // leaves none of the folders its write made. A want of memory on the way, here or in the start
    // of that process, is the report's (noMemory). What the run's processes may still take of a limit
    // of processor time is what the run has left once the report's process has ended.
    static Outcome check(const Request& request);
    // The folders of the run's writer whose leftovers it removed, as a request carries them.
    static std::vector<std::string> clearedFoldersOf(MirtCheckUseCase& useCase);
    // The run goes on from a report's outcome: where its process told its end, from the ids and the
    // folders cleared after it (taken as cleared by the run's writer); else the report's failure said (want of memory, or the reason;
    // `inputText` as sayFileFailed takes it), and false.
    static bool carryOn(Outcome& outcome, MirtCheckUseCase& useCase, std::string_view inputText,
                        const std::filesystem::path& input);

    // The run whose report a process checks, as its arguments name it, where it was handed a channel.
    static std::optional<long> parentOf(const std::vector<std::string>& arguments);
    // The check of the report the run's channel asks for, in a process of its own: its start (none of
    // it said), the check, its end told. `noRunThread` as for the program's run.
    [[noreturn]] static void checkTheReportAsked(const std::optional<std::error_code>& noRunThread);
};

}  // namespace mirt::app
