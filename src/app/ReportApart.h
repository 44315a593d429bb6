#pragma once

#include "app/MirtCheckUseCase.h"
#include "report/ReportIds.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace mirt::app {

// Under a limit of memory, on Linux, the program checks each report of a folder run and of the
// prompt in a process of its own, forked for that one report from a server: the program started
// again once for the reports of a format, with the limits, the working folder, the environment, the
// standard streams and the signal mask of the run, which has made the start (the components, Xerces,
// the format's schema set), checked nothing and takes no thread. A report so begins from the state a
// run of its own has after its start, whatever came before it, at the cost of a fork. The run says
// what it says of the report in process: the report's process makes its lines as the run would and
// hands them over, and the run writes them to its console and its log; the server says none of its
// start. The run's own checks of a folder run's protocol paths stay with it; the protocol goes into the
// folder the run holds, which the report's process is handed. A report for which the system gives no
// process (none started, no descriptor, no /proc) is checked in the run's own process.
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
        // `name` in the folder at `folderPath`: the run's descriptor of that folder where it holds it,
        // which the report's process has at kChildFolder
        std::string inputText, outputText;
        std::filesystem::path folderPath, name;
        int heldFolder = -1;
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
    // protocol was in place wrote it: said saved here. A limit of processor time that the run has used
    // up ends the run as the system would.
    static Outcome check(const Request& request);
    // The run goes on from a report's outcome: where its process told its end, from the ids and the
    // folders cleared after it; else the report's failure said (want of memory, or the reason;
    // `inputText` as sayFileFailed takes it), and false.
    static bool carryOn(Outcome& outcome, MirtCheckUseCase& useCase, std::vector<std::string>& clearedFolders,
                        std::string_view inputText, const std::filesystem::path& input);

    // The run a server's arguments name, where the process was handed a channel.
    static std::optional<long> parentOf(const std::vector<std::string>& arguments);
    // The server's run: its start (none of it said), then a process forked for each request, its end
    // told, until the run's channel ends. It takes no thread: `noRunThread` as for the program's run.
    [[noreturn]] static void serve(const std::optional<std::error_code>& noRunThread);
};

}  // namespace mirt::app
