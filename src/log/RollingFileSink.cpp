#include "log/RollingFileSink.h"

#include "log/PatternLayout.h"
#include "platform/File.h"
#include "platform/FailureReason.h"
#include "platform/OutputPlace.h"
#include "platform/OwnFiles.h"
#include "platform/Process.h"
#include "values/HostZone.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace mirt::log {

namespace fs = std::filesystem;

namespace {

std::chrono::sys_days localDay(std::chrono::system_clock::time_point time) {
    const std::tm tm = values::hostLocalTm(std::chrono::system_clock::to_time_t(time));
    return std::chrono::sys_days{std::chrono::year{tm.tm_year + 1900} / (tm.tm_mon + 1) / tm.tm_mday};
}

std::string datePart(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd{day};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return buf;
}

struct Archive {
    fs::path path;
    std::chrono::sys_days day;
    int index;
    std::uint64_t size;
};

// Parses "<base>.YYYY-MM-DD.N.log.gz".
bool parseArchiveName(const std::string& name, const std::string& base, Archive& out) {
    const std::string suffix = ".log.gz";
    if (name.size() <= base.size() + 1 + 10 + 1 + suffix.size() || !name.starts_with(base + ".") ||
        !name.ends_with(suffix))
        return false;
    const std::string middle = name.substr(base.size() + 1, name.size() - base.size() - 1 - suffix.size());
    int y = 0, index = 0;
    unsigned m = 0, d = 0;
    char tail = 0;
    if (middle.size() < 12 || std::sscanf(middle.c_str(), "%4d-%2u-%2u.%d%c", &y, &m, &d, &index, &tail) != 4 ||
        index < 0)
        return false;
    const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
    if (!ymd.ok()) return false;
    out.day = std::chrono::sys_days{ymd};
    out.index = index;
    return true;
}

// "<archive name>.tmp-<process>": an archive being written, under the lock.
bool isArchiveTemporary(const std::string& name, const std::string& base) {
    const auto tail = name.rfind(".tmp-");
    if (tail == std::string::npos || tail + 5 == name.size() ||
        !std::all_of(name.begin() + static_cast<std::ptrdiff_t>(tail + 5), name.end(),
                     [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    Archive a;
    return parseArchiveName(name.substr(0, tail), base, a);
}

}  // namespace

namespace {

// Why the folder could not be made, in the program's words; empty where it is there.
std::string folderNotMade(const fs::path& directory) {
    try {
        platform::OutputPlace::makeFolder(directory);
        return {};
    } catch (const platform::PathLookFailure& e) {
        return e.what();
    } catch (const std::system_error& e) {
        return platform::failureReason(e.code(), platform::FileUse::WRITE);
    }
}

fs::path createdFolder(const fs::path& directory) {
    if (const std::string reason = folderNotMade(directory); !reason.empty())
        throw std::runtime_error("не удалось создать папку журнала " + platform::utf8Path(directory) + ": " + reason);
    return directory;
}

// Why the sink cannot use a file of its folder that is there but is a link, a pipe or a device:
// it is never opened, followed or waited on. Empty for a regular file, a folder or no file.
std::string notRegular(const char* what, const fs::path& file) {
    const auto kind = platform::entryKind(file);
    if (kind != platform::FileKind::LINK && kind != platform::FileKind::OTHER) return {};
    return std::string(what) + " " + platform::utf8Path(file) +
           " не является обычным файлом (символическая ссылка, канал или устройство)";
}

constexpr const char* kLockFile = "файл блокировки журнала";
constexpr const char* kLiveFile = "файл журнала";

// Why the sink cannot use a file that has a name besides its own (a hard link planted there, or a
// snapshot's that shares it): its lines would go there too, and a roll would empty it. Empty for
// one name.
std::string otherNamesOf(const char* what, const fs::path& file, std::optional<std::uint64_t> links) {
    if (!links || *links <= 1) return {};
    return std::string(what) + " " + platform::utf8Path(file) + " имеет другие имена (жёсткие ссылки)";
}

std::string writeFailure(int error) {
    return platform::failureReason(std::error_code(error, std::generic_category()), platform::FileUse::WRITE);
}

// Why a lock file was not opened: a lock that does nothing would let processes roll over each
// other's lines.
std::string lockNotOpened(const fs::path& file, int error) {
    if (std::string reason = notRegular(kLockFile, file); !reason.empty()) return reason;
    if (platform::entryKind(file) == platform::FileKind::DIRECTORY)
        return std::string(kLockFile) + " " + platform::utf8Path(file) + " является папкой";
    return std::string("не удалось открыть ") + kLockFile + " " + platform::utf8Path(file) + ": " + writeFailure(error);
}

// Why the live file was not opened, `kind` and `error` as the open left them.
std::string liveNotOpened(const fs::path& file, platform::TargetKind kind, int error) {
    if (std::string reason = notRegular(kLiveFile, file); !reason.empty()) return reason;
    return std::string("не удалось открыть ") + kLiveFile + " " + platform::utf8Path(file) + ": " +
           (kind == platform::TargetKind::MISSING ? writeFailure(error)
                                                  : platform::failureReason(kind, platform::FileUse::WRITE));
}

std::string waitText(std::chrono::milliseconds wait) {
    return wait.count() % 1000 == 0 ? std::to_string(wait.count() / 1000) + " с" : std::to_string(wait.count()) + " мс";
}

// The lock for one write, had within `wait` or not at all.
class Held {
public:
    Held(platform::FileLock& lock, std::chrono::milliseconds wait, const fs::path& file) : lock_(lock) {
        if (!lock_.lock(wait))
            throw LogWriteError(std::string(kLockFile) + " " + platform::utf8Path(file) +
                                " занят другим процессом дольше " + waitText(wait));
    }
    ~Held() { lock_.unlock(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    platform::FileLock& lock_;
};

}  // namespace

RollingFileSink::RollingFileSink(RollingPolicy policy, Clock clock)
    : policy_(std::move(policy)),
      clock_(std::move(clock)),
      live_(platform::joinPath(policy_.directory, policy_.baseName + ".log")),
      archives_(platform::joinPath(policy_.directory, "archive")),
      lockFile_(platform::joinPath(policy_.directory, policy_.baseName + ".log.lock")),
      lock_((createdFolder(policy_.directory), lockFile_)),  // the folder first
      nextSizeCheck_(policy_.maxFileSize) {
    if (!lock_.valid()) throw std::runtime_error(lockNotOpened(lockFile_, lock_.error()));
    if (const std::string reason = otherNamesOf(kLockFile, lockFile_, lock_.links()); !reason.empty())
        throw std::runtime_error(reason);
    std::error_code ec;
    periodDay_ = localDay(clock_());
    const fs::path live = livePath();
    if (fs::exists(live, ec)) {
        const auto written = fs::last_write_time(live, ec);
        if (!ec) periodDay_ = std::min(periodDay_, localDay(std::chrono::file_clock::to_sys(written)));
    }
    platform::TargetKind kind = platform::TargetKind::MISSING;
    openLive(&kind);
    if (!file_) {
        const int error = errno;
        throw std::runtime_error(liveNotOpened(live, kind, error));
    }
    if (const std::string reason = otherNames(); !reason.empty()) {
        std::fclose(file_);
        file_ = nullptr;
        throw std::runtime_error(reason);
    }
    lastEnd_ = platform::openFileSize(file_).value_or(0);
    // no protocol goes into either while they are held
    const auto opened = platform::openFileState(file_);
    own_ = {.log = opened ? std::optional(opened->identity) : std::nullopt, .lock = lock_.identity()};
    platform::noteOwnFiles(own_);
}

RollingFileSink::~RollingFileSink() {
    platform::forgetOwnFiles(own_);
    if (file_) std::fclose(file_);
}

std::string RollingFileSink::otherNames() const {
    return otherNamesOf(kLiveFile, livePath(), platform::openFileLinks(file_));
}

// never through a link, never waiting on a pipe: only a regular file is written, rolled and emptied
void RollingFileSink::openLive(platform::TargetKind* kind) {
    file_ = platform::openRegularFile(livePath(), platform::OpenMode::APPEND, platform::AtLink::REFUSE, kind);
}

void RollingFileSink::write(std::string_view bytes) {
    const Held held(lock_, policy_.lockWait, lockFile_);
    if (!file_) openLive();
    if (!file_) return;
    if (const std::string reason = otherNames(); !reason.empty()) throw LogWriteError(reason);
    const auto today = localDay(clock_());
    std::uint64_t size = platform::openFileSize(file_).value_or(lastEnd_);
    // emptied by another process's roll: this process's lines went into that archive, and the
    // period starts anew
    if (size < lastEnd_) periodDay_ = today;
    if (today != periodDay_) {
        if (size > 0) roll(size);
        periodDay_ = today;
        nextSizeCheck_ = policy_.maxFileSize;
    } else if (size >= nextSizeCheck_) {
        roll(size);
    }
    if (!file_) openLive();
    if (!file_) return;
    // a line the file takes in part (a full disk, the file-size limit) is cut off again
    if (const int error = platform::appendWhole(file_, bytes))
        throw LogWriteError("не удалось записать файл журнала " + platform::utf8Path(livePath()) + ": " +
                            writeFailure(error));
    lastEnd_ = platform::openFileSize(file_).value_or(0);
}

int RollingFileSink::nextIndex(const std::string& date) const {
    int next = 0;
    std::error_code ec;
    for (fs::directory_iterator it(archiveDirectory(), ec), end; !ec && it != end; it.increment(ec)) {
        Archive a;
        const std::string name = platform::utf8Path(it->path().filename());
        if (parseArchiveName(name, policy_.baseName, a) && datePart(a.day) == date) next = std::max(next, a.index + 1);
    }
    return next;
}

std::string RollingFileSink::compressLiveFile(const fs::path& target) {
    const auto failure = [](platform::FileUse use, int error = errno) {
        return platform::failureReason(std::error_code(error, std::generic_category()), use);
    };
    // the file this process appends to, read again by its name: not a link or another file put in its place
    std::FILE* in = platform::openRegularFile(livePath(), platform::OpenMode::READ, platform::AtLink::REFUSE);
    if (!in) return failure(platform::FileUse::READ);
    const auto read = platform::openFileState(in), live = platform::openFileState(file_);
    if (!read || !live || read->identity != live->identity) {
        std::fclose(in);
        return std::string(kLiveFile) + " " + platform::utf8Path(livePath()) + " заменён другим файлом";
    }
    // readable by no one the live file is not readable by
    const int fd = platform::createFileLike(target, file_);
    std::string reason = fd < 0 ? failure(platform::FileUse::WRITE) : std::string();
    gzFile out = fd < 0 ? nullptr : gzdopen(fd, "wb");
    if (fd >= 0 && !out) {
        reason = failure(platform::FileUse::WRITE, ENOMEM);
#ifdef _WIN32
        ::_close(fd);
#else
        ::close(fd);
#endif
    }
    // zlib's failure: of the file's writes (errno), or of its own memory
    const auto gzFailure = [&] {
        int code = Z_OK;
        gzerror(out, &code);
        return failure(platform::FileUse::WRITE, code == Z_ERRNO ? errno : ENOMEM);
    };
    std::vector<char> buffer(1 << 16);
    while (reason.empty()) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), in);
        if (n == 0) {
            if (std::ferror(in)) reason = failure(platform::FileUse::READ);
            break;
        }
        if (gzwrite(out, buffer.data(), static_cast<unsigned>(n)) != static_cast<int>(n)) reason = gzFailure();
    }
    std::fclose(in);
    if (out) {
        errno = 0;
        const int closed = gzclose(out);
        if (closed != Z_OK && reason.empty())
            reason = failure(platform::FileUse::WRITE, closed == Z_ERRNO && errno ? errno : EIO);
    }
    return reason;
}

void RollingFileSink::roll(std::uint64_t size) {
    std::fflush(file_);
    const std::string date = datePart(periodDay_);
    std::string reason = folderNotMade(archiveDirectory());
    std::error_code ec;
    // the log folder's own folder, never one that a link put in its place names
    if (reason.empty() && platform::entryKind(archiveDirectory()) != platform::FileKind::DIRECTORY)
        reason = "папка архивов журнала " + platform::utf8Path(archiveDirectory()) + " не является папкой";
    const fs::path target = platform::joinPath(
        archives_, policy_.baseName + "." + date + "." + std::to_string(nextIndex(date)) + ".log.gz");
    fs::path::string_type temporaryName = target.filename().native();
    temporaryName += fs::path(".tmp-" + std::to_string(platform::processId())).native();
    const fs::path temporary = platform::joinPath(archives_, temporaryName);
    if (reason.empty()) {
        removeInterruptedRolls();
        reason = compressLiveFile(temporary);
    }
    if (reason.empty()) {
        fs::rename(temporary, target, ec);
        if (ec) reason = platform::failureReason(ec, platform::FileUse::WRITE);
    }
    // a name gained while the file was copied (a snapshot): the file is left as it is
    if (reason.empty())
        if (const std::string names = otherNames(); !names.empty()) {
            fs::remove(target, ec);
            throw LogWriteError(names);
        }
    // emptied in place: other processes keep appending to the same file
    if (reason.empty() && !platform::truncateOpenFile(file_)) {
        reason = writeFailure(errno);
        fs::remove(target, ec);
    }
    if (!reason.empty()) {
        fs::remove(temporary, ec);
        std::fprintf(stderr, "Не удалось заархивировать журнал %s в %s: %s%s", platform::utf8Path(livePath()).c_str(),
                     platform::utf8Path(target).c_str(), reason.c_str(),
                     std::string(PatternLayout::lineSeparator()).c_str());
        nextSizeCheck_ = size + policy_.maxFileSize;  // retry after another full file
        return;
    }
    lastEnd_ = 0;
    nextSizeCheck_ = policy_.maxFileSize;
    cleanUp();
}

// Every roll holds the lock and removes or renames its temporary before it lets go, so one found
// now is an interrupted roll's (its process killed), whatever process has its number today; one
// planted there goes too.
void RollingFileSink::removeInterruptedRolls() {
    std::error_code ec;
    std::vector<fs::path> left;
    for (fs::directory_iterator it(archiveDirectory(), ec), end; !ec && it != end; it.increment(ec))
        if (isArchiveTemporary(platform::utf8Path(it->path().filename()), policy_.baseName)) left.push_back(it->path());
    for (const auto& file : left) fs::remove(file, ec);
}

void RollingFileSink::cleanUp() {
    const auto today = localDay(clock_());
    std::vector<Archive> archives;
    std::error_code ec;
    for (fs::directory_iterator it(archiveDirectory(), ec), end; !ec && it != end; it.increment(ec)) {
        Archive a;
        if (!it->is_regular_file() || !parseArchiveName(platform::utf8Path(it->path().filename()), policy_.baseName, a))
            continue;
        a.path = it->path();
        std::error_code sizeError;
        a.size = it->file_size(sizeError);
        if (sizeError) a.size = 0;
        archives.push_back(std::move(a));
    }
    std::sort(archives.begin(), archives.end(),
              [](const Archive& x, const Archive& y) { return x.day != y.day ? x.day < y.day : x.index < y.index; });
    const auto oldestKept = today - std::chrono::days{policy_.maxHistoryDays};
    std::uint64_t total = 0;
    std::vector<Archive> kept;
    for (auto& a : archives) {
        if (a.day < oldestKept) {
            fs::remove(a.path, ec);
        } else {
            total += a.size;
            kept.push_back(std::move(a));
        }
    }
    for (auto it = kept.begin(); it != kept.end() && total > policy_.totalSizeCap; ++it) {
        fs::remove(it->path, ec);
        total -= it->size;
    }
}

}  // namespace mirt::log
