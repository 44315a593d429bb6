#include "platform/File.h"

#include "platform/Process.h"
#include "values/Utf16.h"
#include "values/ControlCharacters.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <cwctype>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <aclapi.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace mirt::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporarySuffix = ".mirt-tmp";

[[noreturn]] void fail(int error, const std::string& what) {
    throw std::system_error(error ? error : EIO, std::generic_category(), what);
}

// At most this much of the target's name (bytes; on Windows UTF-16 units) begins the name of its
// temporary file, which so stays under 100 whatever the target's: a target's name may take all of
// the 255 a file system allows.
constexpr std::size_t kNamePart = 64;

// The length of the target name's part in its temporary's name, cut before a character
// (values::cutBeforeCharacter): on Windows of UTF-16 units.
std::size_t namePartLength(const fs::path::string_type& name) {
    if (name.size() <= kNamePart) return name.size();
#ifdef _WIN32
    return values::cutBeforeCharacter(std::u16string_view(reinterpret_cast<const char16_t*>(name.data()), name.size()),
                                      kNamePart);
#else
    return values::cutBeforeCharacter(name, kNamePart);
#endif
}

fs::path temporaryName(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    const fs::path::string_type targetName = target.filename().native();
    fs::path name(".");
    name += targetName.substr(0, namePartLength(targetName));
    std::string tail(1, '.');
    tail.append(std::to_string(processId())).append(1, '-').append(std::to_string(++counter));
    tail.append(kTemporarySuffix);
    name += fs::path(tail).native();
    return target.parent_path() / name;
}

// A named temporary file of a write in progress in this process; on Windows with the handle the
// write holds open, or none once it is closed.
struct Temporary {
    fs::path path;
#ifdef _WIN32
    HANDLE handle = INVALID_HANDLE_VALUE;
#endif
    WritesSaid* saying = nullptr;  // whose lines it owes once it may be in place
};

// The named temporary files of the writes in progress. Once they are abandoned no write names a
// file or puts one in place again.
std::mutex temporariesLock;
std::vector<Temporary> temporaries;
bool abandoned = false;

// The lock of the temporary files for a step that names a file or puts it in place; once the writes
// are abandoned it is not given: the caller waits for the end of the process.
std::unique_lock<std::mutex> lockUnlessAbandoned() {
    std::unique_lock lock(temporariesLock);
    if (abandoned) {
        std::condition_variable never;
        never.wait(lock, [] { return false; });
    }
    return lock;
}

// A write placed forgets its file at once; one that failed, once the writes are abandoned, waits
// for the end of the process rather than saying a failure the interrupt made.
void forgetTemporary(const fs::path& path, bool placed) {
    std::unique_lock lock = placed ? std::unique_lock(temporariesLock) : lockUnlessAbandoned();
    std::erase_if(temporaries, [&](const Temporary& t) { return t.path == path; });
}

thread_local WritesSaid* sayingHere = nullptr;
std::mutex saidLock;
std::condition_variable saidChanged;
std::size_t owedWrites = 0;

}  // namespace

struct WritesSaidAccess {
    static void owe(WritesSaid& saying) {
        const std::lock_guard lock(saidLock);
        ++saying.owed_;
        ++owedWrites;
    }
    // one of its writes, or all of them
    static void release(WritesSaid& saying, bool all) {
        const std::lock_guard lock(saidLock);
        const std::size_t released = all ? saying.owed_ : std::min<std::size_t>(saying.owed_, 1);
        if (released == 0) return;
        saying.owed_ -= released;
        owedWrites -= released;
        if (owedWrites == 0) saidChanged.notify_all();
    }
};

WritesSaid::WritesSaid() : outer_(sayingHere) { sayingHere = this; }

WritesSaid::~WritesSaid() {
    sayingHere = outer_;
    WritesSaidAccess::release(*this, true);
}

void awaitWritesSaid(std::chrono::milliseconds atMost) {
    std::unique_lock lock(saidLock);
    saidChanged.wait_for(lock, atMost, [] { return owedWrites == 0; });
}

namespace {

// The write of `temporary` may put its file in place from now on: where its thread says its writes,
// their lines are owed. Under temporariesLock.
void owePlacing(const fs::path& temporary) {
    WritesSaid* const saying = sayingHere;
    if (!saying) return;
    for (auto& t : temporaries)
        if (t.path == temporary && !t.saying) {
            t.saying = saying;
            WritesSaidAccess::owe(*saying);
        }
}

// A temporary file abandoned: removed, it never comes to its place and owes nothing.
void removedOnAbandon(const Temporary& t, bool removed) {
    if (removed && t.saying) WritesSaidAccess::release(*t.saying, false);
}

// What a path that was not opened names, for the reason of the failure.
TargetKind kindNotOpened(const fs::path& path) {
    const TargetKind named = fileKind(path);
    return named == TargetKind::DIRECTORY || named == TargetKind::OTHER ? named : TargetKind::MISSING;
}

// Whether a file was last written at least `age` ago.
bool writtenAtLeastAgo(const fs::path& file, std::chrono::seconds age);

// Removes a temporary file of writeFileAtomically whose writer is gone: one a writer holds stays.
bool removeAbandoned(const fs::path& file);

FileKind asEntry(TargetKind kind) {
    switch (kind) {
        case TargetKind::REGULAR:
            return FileKind::REGULAR;
        case TargetKind::DIRECTORY:
            return FileKind::DIRECTORY;
        case TargetKind::OTHER:
            return FileKind::OTHER;
        case TargetKind::MISSING:
            break;
    }
    return FileKind::MISSING;
}

#ifdef _WIN32

// errno of a Windows error, 0 for one of no errno.
int errnoOfWindows(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            return ENOENT;
        case ERROR_FILENAME_EXCED_RANGE:
            return ENAMETOOLONG;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_PRIVILEGE_NOT_HELD:
            return EACCES;
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_INVALID_PARAMETER:
        case ERROR_INVALID_FUNCTION:
            return EINVAL;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_DIRECTORY:
            return ENOTDIR;
        case ERROR_DIR_NOT_EMPTY:
            return ENOTEMPTY;
        case ERROR_NOT_SAME_DEVICE:
            return EXDEV;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
#ifdef EDQUOT
        case ERROR_DISK_QUOTA_EXCEEDED:
            return EDQUOT;
#endif
        case ERROR_FILE_TOO_LARGE:
            return EFBIG;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_CRC:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
        case ERROR_GEN_FAILURE:
        case ERROR_IO_DEVICE:
            return EIO;
        case ERROR_NOT_READY:
            return ENXIO;
        case ERROR_BUSY:
            return EBUSY;
        case ERROR_TOO_MANY_OPEN_FILES:
            return EMFILE;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return ENOMEM;
        case ERROR_NOT_SUPPORTED:
            return ENOTSUP;
        case ERROR_BROKEN_PIPE:
        case ERROR_NO_DATA:
            return EPIPE;
        case ERROR_NETNAME_DELETED:
        case ERROR_UNEXP_NET_ERR:
        case ERROR_NETWORK_UNREACHABLE:
            return ENETUNREACH;
        case ERROR_OPERATION_ABORTED:
            return ECANCELED;
        default:
            return 0;
    }
}

// "NUL", "con.txt", "COM1" and the like name devices in every folder.
bool isReservedDeviceName(const fs::path& path) {
    std::wstring stem = path.filename().wstring();
    if (const auto dot = stem.find(L'.'); dot != std::wstring::npos) stem.resize(dot);
    while (!stem.empty() && (stem.back() == L' ')) stem.pop_back();
    for (auto& c : stem) c = static_cast<wchar_t>(std::towupper(c));
    if (stem == L"CON" || stem == L"PRN" || stem == L"AUX" || stem == L"NUL" || stem == L"CONIN$" || stem == L"CONOUT$")
        return true;
    return stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT")) && stem[3] >= L'1' &&
           stem[3] <= L'9';
}

bool writeAll(HANDLE h, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(h, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

#else

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

#endif

}  // namespace

std::FILE* openFile(const fs::path& path, const char* mode) {
#ifdef _WIN32
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return ::_wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

fs::path pathFromText(std::string_view text) { return fs::path(std::u8string(text.begin(), text.end())); }

std::string utf8Path(const fs::path& path) {
#ifdef _WIN32
    const std::wstring& units = path.native();
    return values::utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(units.data()), units.size()));
#else
    return values::validUtf8(path.native());
#endif
}

std::string shownPath(const fs::path& path) { return values::escapeControlCharacters(utf8Path(path)); }

bool isAtomicWriteTemporary(std::string_view fileName) {
    return fileName.size() > 1 + kTemporarySuffix.size() && fileName.front() == '.' &&
           fileName.ends_with(kTemporarySuffix);
}

#ifdef _WIN32

namespace {

// A reserved device name, or a path in the device namespace ("\\.\pipe\x", "\\.\COM1").
bool isDevicePath(const fs::path& path) {
    const std::wstring& text = path.native();
    return isReservedDeviceName(path) || text.starts_with(L"\\\\.\\") || text.starts_with(L"\\\\?\\GLOBALROOT");
}

// Whether a handle opened with FILE_FLAG_OPEN_REPARSE_POINT is a link (a symbolic link, a
// junction): other reparse points, such as the files of a cloud folder, are the files themselves.
bool isLinkHandle(HANDLE h) {
    FILE_ATTRIBUTE_TAG_INFO tag;
    return ::GetFileInformationByHandleEx(h, FileAttributeTagInfo, &tag, sizeof tag) &&
           (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && IsReparseTagNameSurrogate(tag.ReparseTag);
}

// A handle of the regular file at the path, or INVALID_HANDLE_VALUE: a folder or a device is never
// opened, and what turns out to be no file on a disk once open (or a link, with AtLink::REFUSE) is
// closed again at once.
HANDLE openRegular(const fs::path& path, DWORD access, DWORD disposition, AtLink link) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (isDevicePath(path) ||
        (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))) {
        ::SetLastError(ERROR_INVALID_FUNCTION);
        return INVALID_HANDLE_VALUE;
    }
    const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE h =
        ::CreateFileW(path.c_str(), access, share, nullptr, disposition,
                      FILE_ATTRIBUTE_NORMAL | (link == AtLink::REFUSE ? FILE_FLAG_OPEN_REPARSE_POINT : 0), nullptr);
    if (h != INVALID_HANDLE_VALUE && link == AtLink::REFUSE) {
        FILE_ATTRIBUTE_TAG_INFO tag;
        if (::GetFileInformationByHandleEx(h, FileAttributeTagInfo, &tag, sizeof tag) &&
            (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
            ::CloseHandle(h);
            // a link is refused; another reparse point (a file of a cloud folder) is opened through its filter
            h = IsReparseTagNameSurrogate(tag.ReparseTag)
                    ? INVALID_HANDLE_VALUE
                    : ::CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                    nullptr);
        }
    }
    if (h == INVALID_HANDLE_VALUE) return h;
    BY_HANDLE_FILE_INFORMATION info;
    if (::GetFileType(h) != FILE_TYPE_DISK || !::GetFileInformationByHandle(h, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        ::CloseHandle(h);
        return INVALID_HANDLE_VALUE;
    }
    return h;
}

}  // namespace

namespace {
TargetKind kindOf(DWORD attributes) {
    if (attributes == INVALID_FILE_ATTRIBUTES) return TargetKind::MISSING;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return TargetKind::DIRECTORY;
    return attributes & FILE_ATTRIBUTE_DEVICE ? TargetKind::OTHER : TargetKind::REGULAR;
}
}  // namespace

TargetKind fileKind(const fs::path& path) {
    if (isDevicePath(path)) return TargetKind::OTHER;
    return kindOf(::GetFileAttributesW(path.c_str()));
}

FileKind entryKind(const fs::path& path) {
    // a path in the device namespace ("\\.\C:\x") is looked at as the file it names
    if (isReservedDeviceName(path)) return FileKind::OTHER;
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    const FileKind kind = asEntry(kindOf(attributes));
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return kind;
    HANDLE h = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) return kind;
    const bool link = isLinkHandle(h);
    ::CloseHandle(h);
    return link ? FileKind::LINK : kind;
}

namespace {
// Whether a path is longer than the system takes: MAX_PATH, unless this process may use long paths.
bool beyondLongestPath(const fs::path& path) {
    if (path.native().starts_with(L"\\\\?\\")) return false;
    using Query = BOOLEAN(WINAPI*)();
    const auto enabled = reinterpret_cast<Query>(
        reinterpret_cast<void (*)()>(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "RtlAreLongPathsEnabled")));
    if (enabled && enabled()) return false;
    return ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr) > MAX_PATH;
}

// errno of a failed CreateFileW, as the C runtime's own opens give it, but for a path longer than
// the system takes: CreateFileW finds no such path
int errnoOfOpen(const fs::path& path, DWORD error) {
    if ((error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) && beyondLongestPath(path))
        return ENAMETOOLONG;
    const int code = errnoOfWindows(error);
    return code ? code : EINVAL;
}
}  // namespace

TargetKind fileKind(const fs::path& path, std::error_code& error) {
    error.clear();
    if (isDevicePath(path)) return TargetKind::OTHER;
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        error = std::error_code(errnoOfOpen(path, ::GetLastError()), std::generic_category());
    return kindOf(attributes);
}

std::FILE* openRegularFile(const fs::path& path, OpenMode mode, AtLink link, TargetKind* kind) {
    const bool append = mode == OpenMode::APPEND;
    HANDLE h = openRegular(path, append ? GENERIC_WRITE : GENERIC_READ, append ? OPEN_ALWAYS : OPEN_EXISTING, link);
    if (h == INVALID_HANDLE_VALUE) {
        const int error = errnoOfOpen(path, ::GetLastError());
        // a folder fails to open as if access were denied: what the path names tells why
        if (kind) *kind = kindNotOpened(path);
        errno = error;
        return nullptr;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<std::intptr_t>(h), _O_BINARY | (append ? _O_APPEND : _O_RDONLY));
    if (fd < 0) {
        ::CloseHandle(h);
        return nullptr;
    }
    std::FILE* file = ::_fdopen(fd, append ? "ab" : "rb");
    if (!file) ::_close(fd);
    return file;
}

int createFileLike(const fs::path& path, std::FILE* like) {
    if (isDevicePath(path)) return -1;
    // the access list of `like`, as its own entries, and no other: a protected list takes none of
    // the folder's inheritable entries
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR held = nullptr;
    const DWORD read = ::GetSecurityInfo(reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(like))), SE_FILE_OBJECT,
                                         DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr, &held);
    // a file system that keeps no access lists (FAT) gives every file the same
    if (read == ERROR_NOT_SUPPORTED || read == ERROR_INVALID_FUNCTION)
        return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (read != ERROR_SUCCESS) return -1;
    std::vector<unsigned char> own(dacl ? dacl->AclSize : 0);
    if (dacl) {
        std::memcpy(own.data(), dacl, own.size());
        const auto list = reinterpret_cast<PACL>(own.data());
        void* entry = nullptr;
        for (DWORD i = 0; i < list->AceCount && ::GetAce(list, i, &entry); ++i)
            static_cast<ACE_HEADER*>(entry)->AceFlags &= ~INHERITED_ACE;
    }
    ::LocalFree(held);
    SECURITY_DESCRIPTOR descriptor;
    SECURITY_ATTRIBUTES attributes{sizeof attributes, &descriptor, FALSE};
    HANDLE h = INVALID_HANDLE_VALUE;
    if (::InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
        ::SetSecurityDescriptorDacl(&descriptor, TRUE, dacl ? reinterpret_cast<PACL>(own.data()) : nullptr, FALSE) &&
        ::SetSecurityDescriptorControl(&descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED))
        h = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return -1;
    const int fd = ::_open_osfhandle(reinterpret_cast<std::intptr_t>(h), _O_WRONLY | _O_BINARY);
    if (fd < 0) ::CloseHandle(h);
    return fd;
}

namespace {
FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION& info) {
    return {.device = info.dwVolumeSerialNumber,
            .index = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}
}  // namespace

std::optional<FileIdentity> fileIdentity(const fs::path& path, AtLink link) {
    HANDLE h = ::CreateFileW(
        path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | (link == AtLink::REFUSE ? FILE_FLAG_OPEN_REPARSE_POINT : 0), nullptr);
    if (h == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info;
    const bool ok = ::GetFileInformationByHandle(h, &info) && !(link == AtLink::REFUSE && isLinkHandle(h));
    ::CloseHandle(h);
    if (!ok) return std::nullopt;
    return identityOf(info);
}

bool hasOtherNames(const fs::path& path) {
    HANDLE h = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) return true;
    BY_HANDLE_FILE_INFORMATION info;
    const bool other = isLinkHandle(h) || !::GetFileInformationByHandle(h, &info) || info.nNumberOfLinks > 1;
    ::CloseHandle(h);
    return other;
}

std::optional<std::uint64_t> openFileSize(std::FILE* file) {
    const __int64 size = ::_filelengthi64(::_fileno(file));
    if (size < 0) return std::nullopt;
    return static_cast<std::uint64_t>(size);
}

std::optional<FileState> openFileState(std::FILE* file) {
    const auto h = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(file)));
    BY_HANDLE_FILE_INFORMATION info;
    if (h == INVALID_HANDLE_VALUE || !::GetFileInformationByHandle(h, &info)) return std::nullopt;
    return FileState{.identity = identityOf(info),
                     .size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow,
                     .lastWrite = static_cast<std::int64_t>((std::uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) |
                                                            info.ftLastWriteTime.dwLowDateTime)};
}

std::optional<std::uint64_t> openFileLinks(std::FILE* file) {
    const auto h = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(file)));
    BY_HANDLE_FILE_INFORMATION info;
    if (h == INVALID_HANDLE_VALUE || !::GetFileInformationByHandle(h, &info)) return std::nullopt;
    return info.nNumberOfLinks;
}

bool seekOpenFile(std::FILE* file, std::uint64_t offset) {
    return ::_fseeki64(file, static_cast<__int64>(offset), SEEK_SET) == 0;
}

bool truncateOpenFile(std::FILE* file) { return std::fflush(file) == 0 && ::_chsize_s(::_fileno(file), 0) == 0; }

int appendWhole(std::FILE* file, std::string_view bytes) {
    if (std::fflush(file) != 0) {
        const int error = errno;
        std::clearerr(file);
        return error ? error : EIO;
    }
    const int fd = ::_fileno(file);
    const __int64 end = ::_filelengthi64(fd);
    if (end < 0) return errno ? errno : EIO;
    while (!bytes.empty()) {
        const auto chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1u << 30));
        const int n = ::_write(fd, bytes.data(), chunk);
        if (n <= 0) {
            const int error = n < 0 && errno ? errno : EIO;
            ::_chsize_s(fd, end);
            return error;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

namespace {
// What a folder's entry found names, a link followed: another reparse point (a file of a cloud
// folder) is the file itself, as its attributes say.
TargetKind kindOfEntry(const fs::path& path, const WIN32_FIND_DATAW& found) {
    const DWORD attributes = found.dwFileAttributes;
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT) || !IsReparseTagNameSurrogate(found.dwReserved0))
        return kindOf(attributes);
    HANDLE h = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return TargetKind::MISSING;
    BY_HANDLE_FILE_INFORMATION info;
    const bool ok = ::GetFileType(h) == FILE_TYPE_DISK && ::GetFileInformationByHandle(h, &info);
    ::CloseHandle(h);
    if (!ok) return TargetKind::OTHER;
    return info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? TargetKind::DIRECTORY : TargetKind::REGULAR;
}

bool writtenAtLeastAgo(const fs::path& file, std::chrono::seconds age) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data)) return false;
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME& t) {
        return static_cast<std::int64_t>((std::uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime);
    };
    // FILETIME counts 100 ns
    return ticks(now) - ticks(data.ftLastWriteTime) >= static_cast<std::int64_t>(age.count()) * 10'000'000;
}

// A writer holds its file open without delete sharing: only a dead writer's file goes.
bool removeAbandoned(const fs::path& file) { return ::DeleteFileW(file.c_str()); }
}  // namespace

std::vector<FolderEntry> listFolder(const fs::path& folder, const std::function<bool(const fs::path& name)>& wanted) {
    std::wstring pattern = folder.empty() ? std::wstring(L".") : folder.native();
    if (pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
    pattern += L'*';
    const auto failed = [&](DWORD error) {
        return fs::filesystem_error("cannot list the folder", folder,
                                    std::error_code(errnoOfOpen(folder, error), std::generic_category()));
    };
    WIN32_FIND_DATAW found;
    HANDLE h = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                  FIND_FIRST_EX_LARGE_FETCH);
    std::vector<FolderEntry> entries;
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        // the root of a drive may hold nothing at all, not even "." and ".."
        if (error == ERROR_FILE_NOT_FOUND && fileKind(folder) == TargetKind::DIRECTORY) return entries;
        throw failed(error);
    }
    do {
        const std::wstring_view name(found.cFileName);
        if (name == L"." || name == L"..") continue;
        const fs::path entry(name);
        if (!wanted(entry)) continue;
        fs::path path = folder / entry;
        const TargetKind kind = kindOfEntry(path, found);
        entries.push_back({std::move(path), kind});
    } while (::FindNextFileW(h, &found));
    const DWORD error = ::GetLastError();
    ::FindClose(h);
    if (error != ERROR_NO_MORE_FILES) throw failed(error);
    return entries;
}

void createDirectories(const fs::path& folder) {
    const DWORD attributes = ::GetFileAttributesW(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) return;
        throw std::system_error(ENOTDIR, std::generic_category(), utf8Path(folder));
    }
    // a folder missing on the way is made, whatever the length of its path; the system says if it is too long
    if (const DWORD error = ::GetLastError(); error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
        throw std::system_error(errnoOfOpen(folder, error), std::generic_category(), utf8Path(folder));
    const fs::path parent = folder.parent_path();
    if (!parent.empty() && parent != folder) createDirectories(parent);
    if (!::CreateDirectoryW(folder.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
        throw std::system_error(errnoOfOpen(folder, ::GetLastError()), std::generic_category(), utf8Path(folder));
}

void probeFolderWrite(const fs::path& folder) {
    const fs::path temporary = temporaryName((folder.empty() ? fs::path(".") : folder) / "mirt-checker");
    HANDLE h = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        throw std::system_error(errnoOfOpen(temporary, ::GetLastError()), std::generic_category(),
                                "cannot create " + utf8Path(temporary));
    const bool written = writeAll(h, "\n");
    const DWORD error = ::GetLastError();
    ::CloseHandle(h);
    if (!written)
        throw std::system_error(static_cast<int>(error), std::system_category(), "cannot write " + utf8Path(temporary));
}

void writeFileAtomically(const fs::path& target, std::string_view bytes) {
    // a device name stays a device in every folder: nothing can be renamed over it
    if (isReservedDeviceName(target))
        throw std::system_error(std::make_error_code(std::errc::operation_not_supported), utf8Path(target));
    const fs::path temporary = temporaryName(target);
    HANDLE h = INVALID_HANDLE_VALUE;
    DWORD error = 0;
    {
        const auto lock = lockUnlessAbandoned();
        temporaries.push_back({temporary});
        // DELETE, so that an abandoned write can have its file removed while it is open
        h = ::CreateFileW(temporary.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
        error = ::GetLastError();
        if (h == INVALID_HANDLE_VALUE)
            temporaries.pop_back();
        else
            temporaries.back().handle = h;
    }
    if (h == INVALID_HANDLE_VALUE)
        throw std::system_error(static_cast<int>(error), std::system_category(),
                                "cannot create " + utf8Path(temporary));
    const bool written = writeAll(h, bytes) && ::FlushFileBuffers(h);
    error = ::GetLastError();
    {
        const auto lock = lockUnlessAbandoned();
        ::CloseHandle(h);
        for (auto& t : temporaries)
            if (t.path == temporary) t.handle = INVALID_HANDLE_VALUE;
        if (written) owePlacing(temporary);
    }
    if (!written ||
        !::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD moveError = written ? ::GetLastError() : error;
        ::DeleteFileW(temporary.c_str());
        forgetTemporary(temporary, false);
        throw std::system_error(static_cast<int>(moveError), std::system_category(),
                                (written ? "cannot rename " : "cannot write ") + utf8Path(temporary));
    }
    forgetTemporary(temporary, true);
}

void abandonAtomicWrites() {
    const std::lock_guard lock(temporariesLock);
    abandoned = true;
    for (const auto& t : temporaries) {
        if (t.handle == INVALID_HANDLE_VALUE) {
            removedOnAbandon(t, ::DeleteFileW(t.path.c_str()));
            continue;
        }
        // removed as its last handle closes, at the end of the process at the latest
        FILE_DISPOSITION_INFO removed{TRUE};
        ::SetFileInformationByHandle(t.handle, FileDispositionInfo, &removed, sizeof removed);
    }
}

FileLock::FileLock(const fs::path& lockFile)
    : handle_(reinterpret_cast<std::intptr_t>(
          openRegular(lockFile, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, AtLink::REFUSE))),
      error_(valid() ? 0 : errnoOfOpen(lockFile, ::GetLastError())) {}

FileLock::~FileLock() {
    if (valid()) ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

bool FileLock::valid() const { return reinterpret_cast<HANDLE>(handle_) != INVALID_HANDLE_VALUE; }

std::optional<std::uint64_t> FileLock::links() const {
    BY_HANDLE_FILE_INFORMATION info;
    if (!valid() || !::GetFileInformationByHandle(reinterpret_cast<HANDLE>(handle_), &info)) return std::nullopt;
    return info.nNumberOfLinks;
}

bool FileLock::tryLock() {
    OVERLAPPED whole{};
    return ::LockFileEx(reinterpret_cast<HANDLE>(handle_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                        &whole);
}

void FileLock::unlock() {
    if (!valid()) return;
    OVERLAPPED whole{};
    ::UnlockFileEx(reinterpret_cast<HANDLE>(handle_), 0, 1, 0, &whole);
}

#else

namespace {
TargetKind kindOf(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return TargetKind::REGULAR;
    return S_ISDIR(st.st_mode) ? TargetKind::DIRECTORY : TargetKind::OTHER;
}

// A descriptor of the regular file at the path, or -1, `kind` (when given) telling what the path
// names. What is plainly no regular file is not opened at all: opening a device can act on it (a
// tape rewinds, a terminal becomes the controlling one). What is put there between the look and
// the open is not waited on (a pipe without a writer or reader: O_NONBLOCK), made the controlling
// terminal (O_NOCTTY) or kept open.
int openRegular(const fs::path& path, int flags, AtLink link, TargetKind* kind = nullptr) {
    struct stat st;
    // a link refused is left to the open, which fails on it (ELOOP)
    if ((link == AtLink::REFUSE ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st)) == 0 &&
        !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        if (kind) *kind = kindOf(st);
        errno = EINVAL;
        return -1;
    }
    if (link == AtLink::REFUSE) flags |= O_NOFOLLOW;
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        const int error = errno;
        if (fd >= 0) ::close(fd);
        // a socket fails to open: what the path names tells why
        if (kind) *kind = kindNotOpened(path);
        errno = error;
        return -1;
    }
    // what was swapped in since the look
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        if (kind) *kind = kindOf(st);
        errno = EINVAL;
        return -1;
    }
    // a regular file reads the same either way; blocking reads are the file stream's own
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}
}  // namespace

TargetKind fileKind(const fs::path& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? kindOf(st) : TargetKind::MISSING;
}

TargetKind fileKind(const fs::path& path, std::error_code& error) {
    error.clear();
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) return kindOf(st);
    error = std::error_code(errno, std::generic_category());
    return TargetKind::MISSING;
}

FileKind entryKind(const fs::path& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return FileKind::MISSING;
    return S_ISLNK(st.st_mode) ? FileKind::LINK : asEntry(kindOf(st));
}

std::FILE* openRegularFile(const fs::path& path, OpenMode mode, AtLink link, TargetKind* kind) {
    const bool append = mode == OpenMode::APPEND;
    const int fd = openRegular(path, append ? O_WRONLY | O_APPEND | O_CREAT : O_RDONLY, link, kind);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, append ? "ab" : "rb");
    if (!file) ::close(fd);
    return file;
}

int createFileLike(const fs::path& path, std::FILE* like) {
    struct stat st;
    const mode_t mode = ::fstat(::fileno(like), &st) == 0 ? st.st_mode & 0666 : 0600;
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

namespace {
FileIdentity identityOf(const struct stat& st) {
    return {.device = static_cast<std::uint64_t>(st.st_dev), .index = static_cast<std::uint64_t>(st.st_ino)};
}
}  // namespace

std::optional<FileIdentity> fileIdentity(const fs::path& path, AtLink link) {
    struct stat st;
    if ((link == AtLink::REFUSE ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st)) != 0 || S_ISLNK(st.st_mode))
        return std::nullopt;
    return identityOf(st);
}

bool hasOtherNames(const fs::path& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode) || st.st_nlink > 1;
}

std::optional<std::uint64_t> openFileSize(std::FILE* file) {
    struct stat st;
    if (::fstat(::fileno(file), &st) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

std::optional<FileState> openFileState(std::FILE* file) {
    struct stat st;
    if (::fstat(::fileno(file), &st) != 0) return std::nullopt;
    return FileState{.identity = identityOf(st),
                     .size = static_cast<std::uint64_t>(st.st_size),
                     .lastWrite = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

std::optional<std::uint64_t> openFileLinks(std::FILE* file) {
    struct stat st;
    if (::fstat(::fileno(file), &st) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_nlink);
}

bool seekOpenFile(std::FILE* file, std::uint64_t offset) {
    return ::fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
}

bool truncateOpenFile(std::FILE* file) { return std::fflush(file) == 0 && ::ftruncate(::fileno(file), 0) == 0; }

int appendWhole(std::FILE* file, std::string_view bytes) {
    if (std::fflush(file) != 0) {
        const int error = errno;
        std::clearerr(file);
        return error ? error : EIO;
    }
    const int fd = ::fileno(file);
    struct stat st;
    if (::fstat(fd, &st) != 0) return errno;
    errno = 0;
    if (writeAll(fd, bytes)) return 0;
    const int error = errno ? errno : EIO;
    // O_APPEND: what was written of them lies after the end the file had
    while (::ftruncate(fd, st.st_size) != 0 && errno == EINTR) {
    }
    return error;
}

namespace {
bool writtenAtLeastAgo(const fs::path& file, std::chrono::seconds age) {
    std::error_code ec;
    const auto written = fs::last_write_time(file, ec);
    return !ec && fs::file_time_type::clock::now() - written >= age;
}

bool removeAbandoned(const fs::path& file) {
    const int fd = openRegular(file, O_RDONLY, AtLink::REFUSE);
    if (fd < 0) return false;
    // a live writer holds the lock until its file is renamed into place
    const bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(file.c_str()) == 0;
    ::close(fd);
    return removed;
}
}  // namespace

std::vector<FolderEntry> listFolder(const fs::path& folder, const std::function<bool(const fs::path& name)>& wanted) {
    const fs::path opened = folder.empty() ? fs::path(".") : folder;
    const auto failed = [&](int error) {
        return fs::filesystem_error("cannot list the folder", folder, std::error_code(error, std::generic_category()));
    };
    const int fd = ::open(opened.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw failed(errno);
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        const int error = errno;
        ::close(fd);
        throw failed(error);
    }
    std::vector<FolderEntry> entries;
    int error = 0;
    while (true) {
        errno = 0;
        const dirent* found = ::readdir(dir);
        if (!found) {
            error = errno;
            break;
        }
        const std::string_view name(found->d_name);
        if (name == "." || name == ".." || !wanted(fs::path(name))) continue;
        struct stat st;
        if (::fstatat(fd, found->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            // gone since the folder was read; any other failure is the folder's (no search permission)
            if (errno == ENOENT) continue;
            error = errno;
            break;
        }
        TargetKind kind = kindOf(st);
        if (S_ISLNK(st.st_mode)) kind = ::fstatat(fd, found->d_name, &st, 0) == 0 ? kindOf(st) : TargetKind::MISSING;
        entries.push_back({folder / name, kind});
    }
    ::closedir(dir);
    if (error) throw failed(error);
    return entries;
}

void createDirectories(const fs::path& folder) { fs::create_directories(folder); }

namespace {

// A file to write in `folder`: without a name where the file system allows it (O_TMPFILE), else
// at `temporary`; `named` says which. Fails where neither can be made.
int openTemporary(const fs::path& folder, const fs::path& temporary, ::mode_t mode, bool& named) {
    named = false;
#ifdef O_TMPFILE
    if (const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode); fd >= 0) return fd;
#endif
    const auto lock = lockUnlessAbandoned();
    temporaries.push_back({temporary});
    const int fd = ::open(temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
    if (fd < 0) {
        const int error = errno;
        temporaries.pop_back();
        fail(error, "cannot create " + utf8Path(temporary));
    }
    named = true;
    return fd;
}

// Gives the unnamed file `fd` the name `temporary`; answers 0 or the errno of the failure.
int nameTemporary(int fd, const fs::path& temporary) {
    const auto lock = lockUnlessAbandoned();
    temporaries.push_back({temporary});
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    const int error = errno;
    temporaries.pop_back();
    return error;
}

}  // namespace

void probeFolderWrite(const fs::path& folder) {
    const fs::path opened = folder.empty() ? fs::path(".") : folder;
    const fs::path temporary = temporaryName(opened / "mirt-checker");
    bool named = false;
    const int fd = openTemporary(opened, temporary, 0600, named);
    // a full disk refuses even one byte
    const bool written = writeAll(fd, "\n");
    const int error = errno;
    if (named) {
        ::unlink(temporary.c_str());
        forgetTemporary(temporary, true);
    }
    ::close(fd);
    if (!written) fail(error, "cannot write " + utf8Path(temporary));
}

void writeFileAtomically(const fs::path& target, std::string_view bytes) {
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const fs::path temporary = temporaryName(target);
    bool named = false;
    const int fd = openTemporary(folder, temporary, 0666, named);
    auto abandon = [&](int error, const std::string& what) {
        if (named) {
            ::unlink(temporary.c_str());
            forgetTemporary(temporary, false);
        }
        ::close(fd);
        fail(error, what + " " + utf8Path(temporary));
    };
    if (::flock(fd, LOCK_EX) != 0) abandon(errno, "cannot lock");
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) abandon(errno, "cannot write");
    if (!named) {
        // the complete file gets its name only now, still locked
        if (const int error = nameTemporary(fd, temporary)) abandon(error, "cannot link");
        named = true;
    }
    {
        const auto lock = lockUnlessAbandoned();
        owePlacing(temporary);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) abandon(errno, "cannot rename");
    forgetTemporary(temporary, true);
    ::close(fd);
}

void abandonAtomicWrites() {
    const std::lock_guard lock(temporariesLock);
    abandoned = true;
    for (const auto& t : temporaries) removedOnAbandon(t, ::unlink(t.path.c_str()) == 0);
}

FileLock::FileLock(const fs::path& lockFile)
    : handle_(openRegular(lockFile, O_RDWR | O_CREAT, AtLink::REFUSE)), error_(handle_ < 0 ? errno : 0) {}

FileLock::~FileLock() {
    if (valid()) ::close(static_cast<int>(handle_));
}

bool FileLock::valid() const { return handle_ >= 0; }

std::optional<std::uint64_t> FileLock::links() const {
    struct stat st;
    if (!valid() || ::fstat(static_cast<int>(handle_), &st) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_nlink);
}

bool FileLock::tryLock() {
    while (::flock(static_cast<int>(handle_), LOCK_EX | LOCK_NB) != 0)
        if (errno != EINTR) return false;
    return true;
}

void FileLock::unlock() {
    if (valid()) ::flock(static_cast<int>(handle_), LOCK_UN);
}

#endif

std::string failureReason(TargetKind kind, FileUse use) {
    switch (kind) {
        case TargetKind::DIRECTORY:
            return "это папка, а не файл";
        case TargetKind::OTHER:
            return "это не обычный файл (устройство или канал)";
        case TargetKind::MISSING:
        case TargetKind::REGULAR:
            break;
    }
    return failureReason(std::make_error_code(std::errc::no_such_file_or_directory), use);
}

namespace {

struct ErrnoReason {
    int code;
    const char* reason;
};

// The reasons that do not depend on the use, by errno: what a file operation (an open, a read, a
// write, a rename, a lock, a listing) can give, on a local disk, a network one or a device.
constexpr ErrnoReason kReasons[] = {
    {EISDIR, "это папка, а не файл"},
    {ENOTDIR, "часть пути — файл, а не папка"},
    {ELOOP, "слишком длинная цепочка символических ссылок"},
    {ENAMETOOLONG, "слишком длинный путь"},
    {EINVAL, "недопустимое имя файла или действие с ним"},
    {EILSEQ, "недопустимые символы в имени файла"},
    {EEXIST, "файл уже существует"},
    {ENOTEMPTY, "папка не пуста"},
    {EXDEV, "файл нельзя переместить на другой диск"},
    {EMLINK, "слишком много ссылок на файл или папку"},
    {ENOSPC, "на диске нет места"},
#ifdef EDQUOT
    {EDQUOT, "превышена дисковая квота"},
#endif
    {EFBIG, "файл больше допустимого размера"},
    {EOVERFLOW, "файл слишком большой"},
    {EROFS, "диск доступен только для чтения"},
    {EIO, "ошибка ввода-вывода"},
#ifdef EREMOTEIO
    {EREMOTEIO, "ошибка ввода-вывода на удалённом устройстве"},
#endif
#ifdef EUCLEAN
    {EUCLEAN, "файловая система повреждена"},
#endif
    {EMFILE, "открыто слишком много файлов"},
    {ENFILE, "открыто слишком много файлов"},
    {ENOMEM, "недостаточно памяти"},
    {ENOBUFS, "недостаточно памяти"},
    {EBUSY, "файл или устройство заняты"},
    {ETXTBSY, "файл занят выполняемой программой"},
    {EAGAIN, "файл временно недоступен"},
    {EWOULDBLOCK, "файл временно недоступен"},
    {ENOLCK, "нет свободных блокировок файлов"},
    {EDEADLK, "взаимная блокировка файлов"},
    {EINTR, "действие прервано"},
    {ECANCELED, "действие отменено"},
    {ETIMEDOUT, "истекло время ожидания"},
    {ENXIO, "устройство или адрес недоступны"},
    {ENODEV, "нет такого устройства"},
#ifdef ENOMEDIUM
    {ENOMEDIUM, "в устройстве нет носителя"},
#endif
#ifdef EMEDIUMTYPE
    {EMEDIUMTYPE, "неверный тип носителя"},
#endif
    {ENOTSUP, "файловая система не поддерживает это действие"},
    {EOPNOTSUPP, "файловая система не поддерживает это действие"},
    {ENOSYS, "система не поддерживает это действие"},
    {EBADF, "неверный дескриптор файла"},
    {EPIPE, "канал закрыт"},
    {ESPIPE, "в этом файле нельзя перейти к позиции"},
#ifdef ESTALE
    {ESTALE, "сетевой файл больше недоступен"},
#endif
    {ENOTCONN, "сетевой ресурс недоступен"},
    {ECONNRESET, "сетевой ресурс недоступен"},
    {ECONNABORTED, "сетевой ресурс недоступен"},
    {ECONNREFUSED, "сетевой ресурс недоступен"},
    {ENETDOWN, "сетевой ресурс недоступен"},
    {ENETUNREACH, "сетевой ресурс недоступен"},
    {EHOSTUNREACH, "сетевой ресурс недоступен"},
#ifdef EHOSTDOWN
    {EHOSTDOWN, "сетевой ресурс недоступен"},
#endif
#ifdef ENOKEY
    {ENOKEY, "нет ключа к зашифрованному файлу"},
    {EKEYEXPIRED, "нет ключа к зашифрованному файлу"},
    {EKEYREVOKED, "нет ключа к зашифрованному файлу"},
    {EKEYREJECTED, "нет ключа к зашифрованному файлу"},
#endif
};

// An errno no file operation is expected to give, named as the system names it where it can.
std::string otherErrno(int code) {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 32)
    if (const char* name = ::strerrorname_np(code)) return std::string("системная ошибка ") + name;
#endif
    return "системная ошибка с кодом " + std::to_string(code);
}

}  // namespace

int errnoOf(const std::error_code& error) {
    const std::error_condition c = error.default_error_condition();
#ifdef _WIN32
    // a Windows error, as the system's own functions give it
    if (c.category() != std::generic_category() && error.category() == std::system_category())
        return errnoOfWindows(static_cast<DWORD>(error.value()));
#endif
    return c.category() == std::generic_category() ? c.value() : 0;
}

std::string failureReason(const std::error_code& error, FileUse use) {
    if (!error) return "причина неизвестна";
    const int number = errnoOf(error);
    if (number == 0) return "системная ошибка с кодом " + std::to_string(error.value());
    const std::error_condition c(number, std::generic_category());
    if (c == std::errc::no_such_file_or_directory)
        return use == FileUse::READ ? "файл не найден" : use == FileUse::WRITE ? "путь не найден" : "папка не найдена";
    if (c == std::errc::permission_denied || c == std::errc::operation_not_permitted)
        return use == FileUse::READ    ? "нет прав на чтение файла"
               : use == FileUse::WRITE ? "нет прав на запись"
                                       : "нет прав на чтение папки";
    for (const auto& [code, reason] : kReasons)
        if (c.value() == code) return reason;
    return otherErrno(c.value());
}

int FileLock::error() const { return error_; }

bool FileLock::lock(std::chrono::milliseconds wait) {
    if (!valid()) return false;
    // polled, not waited on in the system: a holder that never lets go (stopped, or someone
    // else's) costs `wait` and no more
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (auto pause = std::chrono::microseconds(50);; pause = std::min(pause * 2, std::chrono::microseconds(2000))) {
        if (tryLock()) return true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
    }
}

std::size_t removeStaleTemporaries(const fs::path& folder, std::chrono::seconds minimumAge) {
    std::size_t removed = 0;
    for (const auto& [file, kind] :
         listFolder(folder, [](const fs::path& name) { return isAtomicWriteTemporary(utf8Path(name)); }))
        if (kind == TargetKind::REGULAR && writtenAtLeastAgo(file, minimumAge) && removeAbandoned(file)) ++removed;
    return removed;
}

void writeFileDirectly(const fs::path& target, std::string_view bytes) {
    std::FILE* f = openFile(target, "wb");
    if (!f) fail(errno, "cannot open " + utf8Path(target));
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    const int error = errno;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) fail(error, "cannot write " + utf8Path(target));
}

}  // namespace mirt::platform
