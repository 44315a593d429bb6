#pragma once

#include "app/FileRun.h"
#include "app/MirtCheckUseCase.h"
#include "app/ReportApart.h"
#include "platform/File.h"
#include "platform/OutputPlace.h"

#include <cstddef>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace mirt::app {

// A folder run: the reports of a folder, in the order of their names, each checked into its
// protocol in the target folder. While the protocol of one is written, the next one is checked up
// to its own protocol, its lines held until the one before has ended, so that the run says what a
// run of one report after another says.
class FolderRun {
public:
    // `target`: the folder the protocols go into, as found
    FolderRun(MirtCheckUseCase& useCase, std::filesystem::path inputDirectory, platform::OutputPlace target);
    FolderRun(const FolderRun&) = delete;
    FolderRun& operator=(const FolderRun&) = delete;

    // List, refuse, check, write aside, end; the exit code of the run.
    int run();

private:
    int checkAll();
    // A file's identity as the run keeps it: device, index.
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    // Files by their identity: a path names one of them when its identity is there.
    using Identities = std::set<Key>;
    // The protocols the run wrote, by the identity found at the path of each once it was in place
    // (as keyOf has it): the report whose protocol it is.
    using Written = std::map<Key, std::size_t>;
    // What became of the protocol path of a report: the message of its refusal, empty where it is
    // taken.
    using OutputOutcome = std::string;
    // A report whose protocol is being written, and the file at its protocol's path as the write began:
    // whether it has other names too.
    struct Writing {
        std::size_t at;
        FileRun run;
        Identities replaced;
        bool replacedHasOtherNames;
        Written::node_type entry;  // of written_, for its protocol
        // under a limit: its check in the run's process, whose lines are held to its end
        std::unique_ptr<ReportApart::Attempt> attempt;
    };

    // The key a file is kept by; none for one on a file system that numbers no files (index 0),
    // which tells nothing: every file there has that number.
    static std::optional<Key> keyOf(const std::optional<platform::FileIdentity>& id);
    // Keeps a file by its key.
    static void remember(Identities& identities, const std::optional<platform::FileIdentity>& id);
    static bool isOneOf(const Identities& identities, const std::optional<platform::FileIdentity>& id);

    // Whether the file at the path is a protocol the run wrote for another report and still has
    // there: the two protocol paths name one file.
    bool holdsAnotherProtocolOfTheRun(platform::OutputPlace& place) const;
    bool list(std::vector<std::filesystem::path>& files);
    // The requests of the files listed, their identities and whether another name leads to each: the
    // path of each is copied into its request and cleared from the list once the request is kept, so
    // that a call again (after a want of memory) goes on from the first file without one.
    void prepare(std::vector<std::filesystem::path>& files);
    // A folder that takes no protocol, and why: said once, and the run ends there.
    int stopOnFolderRefusal(const std::exception& reason);
    // Throws where the protocol of the report at `at` would replace a report of the run or another
    // protocol of the run.
    void refuseProtocolOf(std::size_t at) const;
    // refuseProtocolOf, its answer noted in `outcome`.
    void notedRefusalOf(std::size_t at, std::optional<OutputOutcome>& outcome) const;
    // Whether the report at `at` may be checked while the protocol being written is.
    bool goesAhead(std::size_t at) const noexcept;
    // The report at `at`, checked or written aside; the exit code where the run stops there. Under a
    // limit where a report may be checked apart, it is checked here first, its lines held to its end,
    // and apart where it wanted memory here (or at once, where the room left is plainly too little).
    std::optional<int> runOne(std::size_t at);
    // An entry of written_ for the report at `at`, to be filed once its protocol is in place.
    static Written::node_type entryOf(std::size_t at);
    // The end of a report's run: counted, its protocol filed in `entry` (taken here where none is
    // given), and a folder that takes no protocol said; the exit code where the run stops there. Under a
    // limit, the `attempt` its check is: its lines said, or, where it wanted memory, the report checked
    // apart.
    std::optional<int> end(std::size_t at, FileRun& run, std::optional<Written::node_type> entry = std::nullopt,
                           std::unique_ptr<ReportApart::Attempt> attempt = nullptr);
    // The protocol of the report at `at` in place: counted, filed in `entry` by the identity at its path.
    void writtenOne(std::size_t at, std::optional<Written::node_type>& entry);
    // A report that failed, its failure said (`writeError`: the system's error of the protocol write
    // that failed it): counted, and a folder that takes no protocol said.
    std::optional<int> failedOne(std::size_t at, std::optional<std::error_code> writeError);
    // The report at `at` checked in a process of its own (ReportApart), from its file `heldInput` as an
    // attempt read it (-1: none), its protocol filed in `entry` (taken here where none is given): the
    // run's checks of its protocol path here, the rest there; where the system gives no process, here.
    // A want of memory on the way is the report's failure.
    std::optional<int> runApart(std::size_t at, std::optional<Written::node_type> entry, int heldInput);
    // The checks of the protocol path of the report at `at` that take the run's state: throws where
    // the protocol would replace a report of the run or another protocol of the run.
    void refuseWithinTheRun(std::size_t at) const;
    std::optional<int> endWriting();
    // The report at `at` failed for want of memory for the run's own work on it.
    std::optional<int> wantedMemory(std::size_t at, const std::bad_alloc& failure);

    MirtCheckUseCase& useCase_;
    std::filesystem::path inputDirectory_;
    platform::OutputPlace target_;
    // their absolute paths as lines show them, made once
    std::string folderText_;
    std::string targetText_;
    // the paths of the reports and their texts, made once as the folder is listed; they outlive the
    // checks and the write under way (writing_), which hold them
    std::vector<CheckRequest> reports_;
    // the identities of the reports as the folder was listed, and which of them another name leads to
    std::vector<std::optional<platform::FileIdentity>> inputIds_;
    std::vector<bool> linked_;
    Identities inputs_;
    Written written_;
    // the reports whose protocols are written where no memory was left to look at what they are:
    // looked at again as each later protocol is checked (room reserved for all)
    std::vector<std::size_t> unremembered_;
    std::optional<Writing> writing_;
    std::size_t reportsListed_ = 0;
    std::size_t succeeded_ = 0;
    std::size_t failed_ = 0;
    // a report may be checked apart
    bool apart_ = false;
};

}  // namespace mirt::app
