#include "app/FolderRun.h"

#include "log/Logger.h"
#include "app/CheckCommand.h"
#include "app/FileOutputWriter.h"
#include "app/PathText.h"
#include "app/ReportApart.h"
#include "app/ReportAtThePath.h"
#include "platform/AtomicWrite.h"
#include "platform/ChildProcess.h"
#include "platform/FailureReason.h"
#include "platform/TriedTwice.h"
#include "values/CaseFolding.h"
#include "values/Utf16.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <chrono>
#include <exception>
#include <functional>
#include <new>
#include <stdexcept>

namespace mirt::app {

namespace fs = std::filesystem;
using platform::AtLink;

namespace {

const log::Logger kLog{"mirt.cli.command.CheckCommand"};

// A file of a folder run that goes on up to its own output while the protocol before it is written,
// and one of the protocols that are written so: a report and a protocol no larger than this, so that
// what is in flight stays small beside what one report takes.
constexpr std::uintmax_t kAheadAtMost = 8 << 20;
// The descriptors a report read ahead and a protocol written meanwhile take at once beside the run's
// own: with fewer (ulimit -n), each report waits for the protocol before it.
constexpr long kDescriptorsAhead = 16;

// Whether the file at the place (a link there followed) holds a protocol: its root element and
// namespace are those of one, as a parse of it reads it (none past a document type).
bool holdsProtocol(const platform::OutputPlace& place) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> open(place.openToRead(nullptr, nullptr, AtLink::FOLLOW),
                                                               std::fclose);
    return open && holdsAProtocol(open.get());
}

// The identity of what is at the place itself: none where nothing is there, or a link, or where the
// look could not tell (kept, the write says it).
std::optional<platform::FileIdentity> ownIdentityAt(platform::OutputPlace& place) {
    const auto there = place.look();
    if (!there || there->kind == platform::FileKind::LINK) return std::nullopt;
    return there->identity;
}

// Why no protocol can be written into the folder, made where it is missing, found by writing a file
// there, in the program's words; absent when one can.
std::optional<std::runtime_error> writeRefusal(const platform::OutputPlace& folder) {
    if (const auto refusal = noProtocolThrough(folder, false)) return std::runtime_error("путь " + *refusal);
    try {
        // (a run that stops leaves no folder it made: FolderRun::run)
        folder.makeFolders();
        folder.probeWrite();
        return std::nullopt;
    } catch (const platform::PathLookFailure& e) {
        return std::runtime_error(e.what());
    } catch (const std::system_error& e) {
        if (e.code() == std::errc::not_enough_memory) throw std::bad_alloc();
        return std::runtime_error(platform::failureReason(e.code(), platform::FileUse::WRITE));
    }
}

// After a protocol write failed with `error`: why the folder takes no protocol at all, absent where the
// failure was the file's own (a folder at its path, a protocol another program holds open).
std::optional<std::runtime_error> folderRefusal(const platform::OutputPlace& folder, const std::error_code& error) {
    const int code = platform::errnoOf(error);
    // no file fits on a full or read-only disk, however small
    bool disk = code == ENOSPC || code == EROFS;
#ifdef EDQUOT
    disk = disk || code == EDQUOT;
#endif
    if (disk) return std::runtime_error(platform::failureReason(error, platform::FileUse::WRITE));
    return writeRefusal(folder);
}

// Whether two file names may name one file where a file system folds letter case (NTFS, a folder of
// the Windows build): equal once folded. Two protocols so named are not written one while the other's
// report is read, so that the second finds the first in place.
bool alikeButForCase(const fs::path& a, const fs::path& b) {
    const auto folded = [](const fs::path& name) {
        return values::foldCase(values::utf8ToUtf16(pathText(name.filename())));
    };
    return folded(a) == folded(b);
}

}  // namespace

FolderRun::FolderRun(MirtCheckUseCase& useCase, fs::path inputDirectory, platform::OutputPlace target)
    : useCase_(useCase), inputDirectory_(std::move(inputDirectory)), target_(std::move(target)) {}

std::optional<FolderRun::Key> FolderRun::keyOf(const std::optional<platform::FileIdentity>& id) {
    if (!id || id->index == 0) return std::nullopt;
    return Key{id->device, id->index};
}

void FolderRun::remember(Identities& identities, const std::optional<platform::FileIdentity>& id) {
    if (const auto key = keyOf(id)) identities.insert(*key);
}

bool FolderRun::isOneOf(const Identities& identities, const std::optional<platform::FileIdentity>& id) {
    const auto key = keyOf(id);
    return key && identities.contains(*key);
}

// An identity alone does not tell: once another program (a run beside this one into the same
// folder) has replaced a protocol of the run, the file system may give that protocol's identity to
// any new file. The file is the run's where the name it was written at still leads to it.
bool FolderRun::holdsAnotherProtocolOfTheRun(platform::OutputPlace& place) const {
    const auto id = ownIdentityAt(place);
    const auto key = keyOf(id);
    if (!key) return false;
    for (const std::size_t written : unremembered_)
        if (ownIdentityAt(*reports_[written].place) == id) return true;
    const auto found = written_.find(*key);
    if (found == written_.end()) return false;
    return ownIdentityAt(*reports_[found->second].place) == id;
}

bool FolderRun::list(std::vector<fs::path>& files) {
    try {
        files = CheckCommand::listXmlFiles(inputDirectory_);
        return true;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const fs::filesystem_error& e) {
        // the system's want of memory (opendir's own allocation) is one of the run's: tried again
        if (e.code() == std::errc::not_enough_memory) throw std::bad_alloc();
        kLog.error(std::runtime_error(platform::failureReason(e.code(), platform::FileUse::LIST)),
                   "Ошибка чтения папки с входными XML-файлами: {}", folderText_);
    } catch (const std::exception& e) {
        kLog.error(e, "Ошибка чтения папки с входными XML-файлами: {}", folderText_);
    }
    return false;
}

void FolderRun::prepare(std::vector<fs::path>& files) {
    reports_.reserve(files.size());
    inputIds_.reserve(files.size());
    linked_.reserve(files.size());
    unremembered_.reserve(files.size());
    for (std::size_t at = reports_.size(); at < files.size(); ++at) {
        const bool linked = platform::hasOtherNames(files[at]);
        const auto id = platform::fileIdentity(files[at]);
        remember(inputs_, id);
        CheckRequest report = CheckRequest::of(files[at], CheckCommand::resolveOutputPath(files[at], target_), false);
        // in the room reserved: nothing from here on allocates
        linked_.push_back(linked);
        inputIds_.push_back(id);
        reports_.push_back(std::move(report));
        files[at] = fs::path();
    }
}

int FolderRun::stopOnFolderRefusal(const std::exception& reason) {
    kLog.error(reason, "Папка для сохранения УПП недоступна для записи: {}",
               targetText_.empty() ? pathAsGiven(target_.path()) : std::string_view(targetText_));
    kLog.warn("Batch-обработка остановлена. Всего: {}, успешно: {}, с ошибками: {}, не проверено: {}", reportsListed_,
              succeeded_, failed_, reportsListed_ - succeeded_ - failed_);
    return 2;
}

// A protocol never replaces a report of the run, whatever its name ("УПП_a.xml" beside "a.xml"); an
// input of the run that is itself a protocol (an earlier run's) it may replace. Nor another protocol of
// the run: a file system that folds letter case (Windows) takes "УПП_a.xml" for the "УПП_A.XML" the run
// has written; one that another program has replaced since is no longer the run's. Nor any other
// report that lies there, as in a single check.
void FolderRun::refuseProtocolOf(std::size_t at) const {
    refuseWithinTheRun(at);
    refuseAReportAt(reports_[at]);
}

void FolderRun::refuseWithinTheRun(std::size_t at) const {
    const CheckRequest& report = reports_[at];
    platform::OutputPlace& output = *report.place;
    const auto there = output.look();
    if (there && isOneOf(inputs_, there->file()) && !holdsProtocol(output))
        throw std::runtime_error("Путь УПП совпадает с входным файлом этой обработки, он не будет перезаписан: " +
                                 report.outputText);
    if (holdsAnotherProtocolOfTheRun(output))
        throw std::runtime_error("Путь УПП совпадает с УПП другого файла этой обработки, он не будет перезаписан: " +
                                 report.outputText);
}

void FolderRun::notedRefusalOf(std::size_t at, std::optional<OutputOutcome>& outcome) const {
    try {
        refuseProtocolOf(at);
        outcome.emplace();
    } catch (const std::exception& e) {
        outcome = std::string(e.what());
        throw;
    }
}

// Only a report whose reading the write cannot change goes ahead. Nothing is looked at or opened while
// a protocol is written that may be the file its write replaces (a file open there stops the write on
// Windows): a report that is that file (an earlier protocol checked again) is known by its identity as
// the folder was listed, and it is read only once the new protocol is in its place; so is one that
// another name leads to, which may be that file, a temporary file the write removes, or one written in
// place (the log). Nor does one while the file the write replaces has another name, which may be the
// report's protocol path, looked at before its check.
// Where the look fails (memory it does not have, a file it cannot size), the report waits: it is
// checked as it would be.
bool FolderRun::goesAhead(std::size_t at) const noexcept {
    const CheckRequest& report = reports_[at];
    std::error_code sized;
    try {
        return platform::descriptorLimit() >= kDescriptorsAhead && !linked_[at] &&
               !isOneOf(writing_->replaced, inputIds_[at]) && !writing_->replacedHasOtherNames &&
               !alikeButForCase(*report.output, *reports_[writing_->at].output) &&
               fs::file_size(*report.input, sized) <= kAheadAtMost && !sized;
    } catch (const std::exception&) {
        return false;
    }
}

FolderRun::Written::node_type FolderRun::entryOf(std::size_t at) {
    Written taken;
    taken.try_emplace(Key{}, at);
    return taken.extract(taken.begin());
}

std::optional<int> FolderRun::end(std::size_t at, FileRun& run, std::optional<Written::node_type> entry,
                                  std::unique_ptr<ReportApart::Attempt> attempt) {
    // its lines into its own hold, whatever report is checked ahead of it meanwhile
    std::optional<log::HeldLines::Taken> taken;
    if (attempt) taken.emplace(attempt->lines());
    // the protocol's entry among those the run wrote is taken before the report ends, so that
    // remembering the protocol once it is in place takes no memory
    if (run.check && !entry && !run.aside) try {
            entry = entryOf(at);
        } catch (const std::bad_alloc& e) {
            run.check.reset();
            sayFileFailed(e, run.request);
            run.failure = std::current_exception();
        }
    std::exception_ptr failure;
    const bool written = endFile(useCase_, run, &failure) == 0;
    if (attempt && ReportApart::wantedMemory(failure)) {
        // checked again apart, from the file the attempt read, the ids of a report checked ahead
        // meanwhile kept
        taken.reset();
        const auto after = useCase_.idsMark();
        attempt->ended(failure);
        const log::LinesThrough through;
        const auto stop = runApart(at, std::move(entry), attempt->input());
        attempt.reset();
        const auto now = useCase_.idsMark();
        useCase_.rewindIds({std::max(after.report, now.report), std::max(after.paymentRecord, now.paymentRecord)});
        return stop;
    }
    std::optional<int> stop;
    if (written)
        writtenOne(at, entry);
    else
        stop = failedOne(at, protocolWriteError(failure));
    taken.reset();
    if (attempt) attempt->ended(nullptr);
    return stop;
}

void FolderRun::writtenOne(std::size_t at, std::optional<Written::node_type>& entry) {
    ++succeeded_;
    std::optional<Key> key;
    try {
        key = platform::triedTwice([&] { return keyOf(ownIdentityAt(*reports_[at].place)); });
    } catch (const std::bad_alloc&) {
        // the report is written: what its protocol is is the run's to find later
        unremembered_.push_back(at);
        return;
    }
    if (!key || !entry) return;
    entry->key() = *key;
    const auto kept = written_.insert(std::move(*entry));
    if (!kept.inserted) kept.position->second = at;
}

std::optional<int> FolderRun::failedOne(std::size_t at, std::optional<std::error_code> writeError) {
    ++failed_;
    try {
        kLog.warn("Файл завершен с ошибкой: {}", reports_[at].inputText);
        if (writeError)
            if (const auto refused = folderRefusal(target_, *writeError)) return stopOnFolderRefusal(*refused);
    } catch (const std::bad_alloc&) {
        // the failure is said, and the run goes on
    }
    return std::nullopt;
}

std::optional<int> FolderRun::endWriting() {
    Writing ending = std::move(*writing_);
    writing_.reset();
    return end(ending.at, ending.run, std::move(ending.entry), std::move(ending.attempt));
}

// Memory that ran out for the run's own work on a report, before the report's end was said: the
// report fails, once the one before it has ended.
std::optional<int> FolderRun::wantedMemory(std::size_t at, const std::bad_alloc& failure) {
    if (writing_)
        if (const auto stop = endWriting()) return *stop;
    sayFileFailed(failure, reports_[at]);
    return failedOne(at, std::nullopt);
}

int FolderRun::run() {
    apart_ = ReportApart::wanted();
    const int exitCode = checkAll();
    // a run that failed leaves none of the folders it made empty
    if (exitCode != 0) target_.removeFoldersMade();
    return exitCode;
}

int FolderRun::checkAll() {
    // what the run makes before its first report is tried once more where it wanted memory: a
    // shortage that passes fails no report
    using platform::triedTwice;
    std::optional<std::runtime_error> refused;
    {
        std::vector<fs::path> files;
        try {
            folderText_ = triedTwice([&] { return absoluteText(inputDirectory_); });
            if (!triedTwice([&] { return list(files); })) return 2;
            if (files.empty()) {
                kLog.info("XML-файлы не найдены в папке: {}", folderText_);
                return 0;
            }
            kLog.info("Запуск batch-обработки EFS-1: {}", folderText_);
            reportsListed_ = files.size();
            try {
                // made where it is missing, and written once, before the first check
                refused = triedTwice([&] {
                    targetText_ = absoluteText(target_.path());
                    return writeRefusal(target_);
                });
            } catch (const std::bad_alloc& e) {
                return stopOnFolderRefusal(e);
            }
            if (!refused) triedTwice([&] { prepare(files); });
        } catch (const std::bad_alloc& e) {
            kLog.error(e, "Ошибка чтения папки с входными XML-файлами: {}",
                       folderText_.empty() ? pathAsGiven(inputDirectory_) : std::string_view(folderText_));
            return 2;
        }
        if (refused) return stopOnFolderRefusal(*refused);
    }
    for (std::size_t at = 0; at < reports_.size(); ++at) {
        std::optional<int> stop;
        try {
            stop = runOne(at);
        } catch (const std::bad_alloc& e) {
            stop = wantedMemory(at, e);
        }
        if (stop) return *stop;
    }
    if (writing_)
        if (const auto stop = endWriting()) return *stop;
    try {
        kLog.info("Batch-обработка завершена. Всего: {}, успешно: {}, с ошибками: {}", reportsListed_, succeeded_,
                  failed_);
    } catch (const std::bad_alloc&) {
        // each report's end is said: the run's sum goes unsaid
    }
    return failed_ == 0 ? 0 : 2;
}

std::optional<int> FolderRun::runApart(std::size_t at, std::optional<Written::node_type> entry, int heldInput) {
    const CheckRequest& report = reports_[at];
    sayFileStarted(report);
    // a want of memory from here on is the report's
    try {
        try {
            refuseWithinTheRun(at);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& e) {
            sayFileFailed(e, report);
            return failedOne(at, std::nullopt);
        }
        // taken before the check, so that remembering the protocol once it is in place takes no memory
        if (!entry) entry = entryOf(at);
        const ReportApart::Request request{.kind = ReportApart::Request::Kind::FOLDER,
                                           .input = *report.input,
                                           .heldInput = heldInput,
                                           .inputText = report.inputText,
                                           .outputText = report.outputText,
                                           .folderPath = target_.folderPath(),
                                           .name = CheckCommand::protocolName(*report.input),
                                           .heldFolder = report.place->heldFolder(),
                                           .findsFolderAgain = report.place->findsFolderAgain(),
                                           .ids = useCase_.idsMark(),
                                           .clearedFolders = ReportApart::clearedFoldersOf(useCase_)};
        ReportApart::Outcome outcome = ReportApart::check(request);
        if (!outcome.given) {
            // no process for it: checked here
            FileRun run = beginFile(useCase_, report, [&] { refuseAReportAt(report); });
            return end(at, run, std::move(entry));
        }
        if (!ReportApart::carryOn(outcome, useCase_, report.inputText, *report.input))
            return failedOne(at, std::nullopt);
        // removed while the report's protocol was written: found again there, and here too
        if (outcome.folderFoundAgain) target_.foundAgainIfRemoved();
        if (!outcome.written) return failedOne(at, outcome.writeError);
        writtenOne(at, entry);
        return std::nullopt;
    } catch (const std::bad_alloc& e) {
        sayFileFailed(e, report);
        return failedOne(at, std::nullopt);
    }
}

std::optional<int> FolderRun::runOne(std::size_t at) {
    const CheckRequest& report = reports_[at];
    // apart at once, once the one before has ended
    const auto apartAtOnce = [&]() -> std::optional<int> {
        if (writing_)
            if (const auto stop = endWriting()) return stop;
        return runApart(at, std::nullopt, -1);
    };
    const ReportApart::Road road = apart_ ? ReportApart::roadOf(*report.input) : ReportApart::Road::HERE;
    if (road == ReportApart::Road::APART) return apartAtOnce();
    const bool ahead = writing_ && goesAhead(at);
    if (writing_ && !ahead)
        if (const auto stop = endWriting()) return stop;
    // While the protocol before is written, the report runs up to its own output with its lines
    // held; they go out once the one before has ended, as they would have after it, and under a limit
    // once it has ended itself (an attempt: apart where it wanted memory). Where the end of the one
    // before changed what the report's protocol file is (it is the one just written), the report is run
    // again from its start, its held lines and ids given back.
    std::unique_ptr<ReportApart::Attempt> attempt;
    if (ahead || apart_) try {
            attempt = std::make_unique<ReportApart::Attempt>(useCase_, *report.input, ahead);
        } catch (const std::bad_alloc&) {
            // a run's own process that cannot hold a check's lines checks it apart
            if (!apart_) throw;
            return apartAtOnce();
        }
    // what the refusal saw, and a function of it that fits in place: taking no memory outside the check
    struct Refusal {
        const FolderRun& run;
        std::size_t at;
        std::optional<OutputOutcome> seen;
    } refusal{*this, at, std::nullopt};
    std::optional<OutputOutcome>& seen = refusal.seen;
    const std::function<void()> refuse = [&refusal] { refusal.run.notedRefusalOf(refusal.at, refusal.seen); };
    std::optional<FileRun> run(startFile(useCase_, report, refuse));
    if (writing_) {
        {
            // the time the report waits for the one before is none of its own
            const auto waitFrom = std::chrono::steady_clock::now();
            // (under a limit the one before says its lines into its own hold)
            std::optional<log::LinesThrough> through;
            if (!apart_) through.emplace();
            if (const auto stop = endWriting()) return stop;
            if (run->check) run->check->leaveOut(std::chrono::steady_clock::now() - waitFrom);
        }
        std::optional<OutputOutcome> now;
        try {
            notedRefusalOf(at, now);
        } catch (const std::exception&) {
        }
        if (seen && seen != now) {
            run.reset();
            const auto ids = attempt->ids();
            attempt.reset();
            useCase_.rewindIds(ids);
            if (apart_) try {
                    attempt = std::make_unique<ReportApart::Attempt>(useCase_, *report.input);
                } catch (const std::bad_alloc&) {
                    // its start said once: checked apart at once
                    return runApart(at, std::nullopt, -1);
                }
            run.emplace(startFile(useCase_, report, refuse));
        } else if (apart_) {
            attempt->lines().sayAtAnInterrupt(true);
        } else {
            attempt->lines().release();
            attempt.reset();
        }
    }
    if (run->check && run->check->protocolSize() <= kAheadAtMost) {
        // what the write aside takes is taken before it: where there is no memory for it, the
        // protocol is written here
        Identities replaced;
        bool otherNames = false;
        std::optional<Written::node_type> entry;
        try {
            const auto there = report.place->look();
            const auto id = there && there->kind != platform::FileKind::LINK ? there->identity : std::nullopt;
            remember(replaced, id);
            otherNames = id && there->names > 1;
            entry = entryOf(at);
        } catch (const std::bad_alloc&) {
            // taken last: none where anything ran out
        }
        if (entry) {
            writeAside(useCase_, *run, attempt ? &attempt->lines() : nullptr);
            writing_.emplace(
                Writing{at, std::move(*run), std::move(replaced), otherNames, std::move(*entry), std::move(attempt)});
            return std::nullopt;
        }
    }
    return end(at, *run, std::nullopt, std::move(attempt));
}

}  // namespace mirt::app
