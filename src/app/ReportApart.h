#pragma once

#include "report/ReportIds.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace mirt::app {

// Under a limit of memory, on Linux, the program checks each report of a folder run and of the
// prompt in a process of its own: the program started again for that one report, with the limits,
// the working folder, the environment and the standard streams of the run. A report so has exactly
// the room it has in a run of its own, whatever came before it. The run says what it says of the
// report in process: the child makes its lines as the run would and hands them over, and the run
// writes them to its console and its log; the child says none of its start. The run's own checks of
// a folder run's protocol paths stay with it; the protocol goes into the folder the run holds, which
// the child is handed.
class ReportApart {
public:
    // From now on reports are checked apart where wanted(): called by the program's main alone.
    static void enable() noexcept;
    // Whether they are: enabled, on Linux, under a limit of memory.
    static bool wanted();

    // What the check of one report is given.
    struct Request {
        enum class Kind : char { FOLDER = 'F', PROMPT = 'P' };
        Kind kind = Kind::PROMPT;
        std::filesystem::path input;
        // of a folder run: the report's texts as lines show them, and its protocol's place, the file
        // `name` in the folder held (a descriptor) whose path is `folderPath`
        std::string inputText, outputText;
        std::filesystem::path folderPath, protocolPath, name;
        int folder = -1;
        bool findsFolderAgain = true;
        // at the prompt: the output path typed, none where none was
        std::optional<std::string> output;
        // the ids the report's numbers follow
        report::ReportIds::Mark ids{};
        // the folders whose leftovers of interrupted writes the run has removed
        std::vector<std::string> clearedFolders;
    };

    // How it ended.
    struct Outcome {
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

    // Checks the report in a child and says its lines as they come; an interrupt meanwhile ends the
    // child and the run (this never returns then).
    static Outcome check(const Request& request);
    // Says, as the report's failure, why its process told no end (want of memory, or the reason);
    // `inputText` as sayFileFailed takes it.
    static void sayNotEnded(const Outcome& outcome, std::string_view inputText, const std::filesystem::path& input);

    // The parent a child's arguments name (its one argument), where the process was handed a channel.
    static std::optional<long> parentOf(const std::vector<std::string>& arguments);
    // The child's run: its start (none of it said), the report of its request, its end told; the
    // process ends there. `noThread` and `noRunThread` as for the program's run.
    [[noreturn]] static void runAsChild(const std::optional<std::error_code>& noThread,
                                        const std::optional<std::error_code>& noRunThread);
};

}  // namespace mirt::app
