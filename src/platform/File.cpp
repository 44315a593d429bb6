/*
 * Opens, inspects, creates and writes files by path or by open stream, with one half for Windows
 * and one for POSIX systems behind the same functions. The openers of regular files look at the
 * path before the open and at the open file after it, then wrap the descriptor in a stdio stream
 * that owns it. Failures are mostly told by the return value, in places with the cause in errno or
 * an error code, and several functions throw std::bad_alloc for a want of memory. truncateOpenFile
 * and appendWhole work on the descriptor under a stream, so they flush the stream first.
 */
#include "platform/File.h"

#include "platform/FailureReason.h"
#include "platform/FileInternals.h"
#include "values/ControlCharacters.h"
#include "values/Utf16.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <cwctype>
#include <memory>
#include <new>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <aclapi.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace mirt::platform {

namespace fs = std::filesystem;

namespace {

// What a path that was not opened names, for the reason of the failure.
TargetKind kindNotOpened(const fs::path& path) {
    // A regular file that would not open counts as MISSING too, since its kind explains nothing.
    // The look may change errno, so callers save theirs first.
    const TargetKind named = fileKind(path);
    return named == TargetKind::DIRECTORY || named == TargetKind::OTHER ? named : TargetKind::MISSING;
}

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

}  // namespace

// A zero error becomes EIO, so the exception never carries a code that reads as success.
void throwSystemError(int error, const std::string& what) {
    if (error == ENOMEM) throw std::bad_alloc();
    throw std::system_error(error ? error : EIO, std::generic_category(), what);
}

std::FILE* openFile(const fs::path& path, const char* mode) {
#ifdef _WIN32
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    std::FILE* file = ::_wfopen(path.c_str(), wideMode.c_str());
#else
    std::FILE* file = std::fopen(path.c_str(), mode);
#endif
    // Other failures return null with errno as the open left it; a stream returned is the caller's
    // to close.
    if (!file && errno == ENOMEM) throw std::bad_alloc();
    return file;
}

// Going through char8_t makes the bytes read as UTF-8 on every platform; a plain narrow string on
// Windows would be taken in the system's code page.
fs::path pathFromText(std::string_view text) { return fs::path(std::u8string(text.begin(), text.end())); }

fs::path joinPath(const fs::path& folder, const fs::path& name) {
    // a name with a root replaces the folder, or part of it: no half-made path on that road
    if (folder.empty() || name.has_root_path()) return folder / name;
    // One buffer of the final size takes the whole text. A folder that ends in a separator has no
    // filename, so on POSIX "a/" and "b" give "a/b" just as "a" and "b" do.
    fs::path::string_type text;
    const bool separated = folder.has_filename();
    text.reserve(folder.native().size() + (separated ? 1 : 0) + name.native().size());
    text += folder.native();
    if (separated) text += fs::path::preferred_separator;
    text += name.native();
    return fs::path(std::move(text));
}

fs::path absolutePath(const fs::path& path) {
    std::error_code ec;
#ifdef _WIN32
    // the system's own (GetFullPathNameW), built once from its text
    fs::path absolute = fs::absolute(path, ec);
    return ec ? path : absolute;
#else
    // An empty path stays empty rather than turning into the working folder.
    if (path.empty() || path.is_absolute()) return path;
    const fs::path working = fs::current_path(ec);
    if (ec == std::errc::not_enough_memory) throw std::bad_alloc();
    return ec ? path : joinPath(working, path);
#endif
}

std::string utf8Path(const fs::path& path) {
#ifdef _WIN32
    const std::wstring& units = path.native();
    return values::utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(units.data()), units.size()));
#else
    return values::validUtf8(path.native());
#endif
}

// File names can hold line breaks and terminal escapes, so a path meant for display goes through
// here rather than utf8Path alone.
std::string shownPath(const fs::path& path) { return values::escapeControlCharacters(utf8Path(path)); }

#ifdef _WIN32

bool isReservedDeviceName(const fs::path& path) {
    // Windows reserves these names with an extension and in either case too, so only the last
    // component counts, cut at its first dot: "nul .txt" becomes "nul ", then "nul", then "NUL".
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
        // WriteFile counts in 32 bits, so a call takes at most 1 GiB: 2.5 GiB go out as 1, 1 and
        // 0.5 if each call writes its whole chunk.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        // A call that writes nothing counts as a failure, or the loop might never end.
        if (!::WriteFile(h, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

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

}  // namespace

// Looks at the path before the open, so that a folder or a device is turned away untouched, and at
// the handle after it, because the name may have changed hands in between. The handle returned is
// the caller's to close.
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
        // With REFUSE the handle stands at the reparse point itself, so its tag tells a link from
        // a file that merely needs its filter. The second open uses OPEN_EXISTING, as the first
        // has already created the file if that was asked.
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

TargetKind kindOf(DWORD attributes) {
    // Attributes that can't be read for whatever reason, a refusal included, count as MISSING; the
    // fileKind that takes an error tells the reasons apart.
    if (attributes == INVALID_FILE_ATTRIBUTES) return TargetKind::MISSING;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return TargetKind::DIRECTORY;
    return attributes & FILE_ATTRIBUTE_DEVICE ? TargetKind::OTHER : TargetKind::REGULAR;
}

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
    // Access 0 asks for metadata only, the backup flag is what lets a folder be opened, and the
    // reparse flag stops at the link instead of its target.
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
    // Looked up at run time because an older system's ntdll may lack it; without it long paths
    // count as not enabled.
    const auto enabled = reinterpret_cast<Query>(
        reinterpret_cast<void (*)()>(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "RtlAreLongPathsEnabled")));
    if (enabled && enabled()) return false;
    // Without a buffer the call returns the length needed with its terminating null, so with
    // MAX_PATH at 260 a path of 259 characters passes and one of 260 is too long.
    return ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr) > MAX_PATH;
}
}  // namespace

// Windows may report a path over the limit as not found; this names the real cause instead. The
// result is never 0, so an error code built from it never reads as success.
int errnoOfOpen(const fs::path& path, DWORD error) {
    if ((error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) && beyondLongestPath(path))
        return ENAMETOOLONG;
    const int code = errnoOfWindows(error);
    return code ? code : EINVAL;
}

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
    // From here the descriptor owns the handle, and after _fdopen the stream owns the descriptor,
    // so each failure closes just the outermost one.
    const int fd = ::_open_osfhandle(reinterpret_cast<std::intptr_t>(h), _O_BINARY | (append ? _O_APPEND : _O_RDONLY));
    if (fd < 0) {
        ::CloseHandle(h);
        return nullptr;
    }
    std::FILE* file = ::_fdopen(fd, append ? "ab" : "rb");
    if (!file) {
        const int error = errno;
        ::_close(fd);
        if (error == ENOMEM) throw std::bad_alloc();
        errno = error;
    }
    return file;
}

// Creates a new file, never opening an existing one, and returns a descriptor open for writing
// that the caller closes, or -1.
int createFileLike(const fs::path& path, std::FILE* like) {
    if (isDevicePath(path)) return -1;
    // the access list of `like`, as its own entries, and no other: a protected list takes none of
    // the folder's inheritable entries
    PACL dacl = nullptr;
    // `dacl` points into this block, so the list is copied to `own` before the block is freed;
    // `own` in turn must outlive the CreateFileW call, which reads it through the descriptor.
    PSECURITY_DESCRIPTOR held = nullptr;
    const DWORD read = ::GetSecurityInfo(reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(like))), SE_FILE_OBJECT,
                                         DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr, &held);
    // a file system that keeps no access lists (FAT) gives every file the same
    if (read == ERROR_NOT_SUPPORTED || read == ERROR_INVALID_FUNCTION)
        return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (read != ERROR_SUCCESS) return -1;
    // A null list grants everyone access while an empty one grants nobody, so null is carried
    // through as null and not as zero entries.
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

FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION& info) {
    return {.device = info.dwVolumeSerialNumber,
            .index = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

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

// Follows links. An empty answer with `error` clear means that nothing is there; with `error` set,
// that the system could not tell.
std::optional<FileIdentity> fileIdentity(const fs::path& path, std::error_code& error) {
    error.clear();
    HANDLE h = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD failed = ::GetLastError();
        if (failed != ERROR_FILE_NOT_FOUND && failed != ERROR_PATH_NOT_FOUND)
            error = std::error_code(errnoOfOpen(path, failed), std::generic_category());
        if (error == std::errc::not_enough_memory) throw std::bad_alloc();
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info;
    const bool ok = ::GetFileInformationByHandle(h, &info);
    if (!ok) error = std::error_code(errnoOfOpen(path, ::GetLastError()), std::generic_category());
    ::CloseHandle(h);
    if (!ok) return std::nullopt;
    return identityOf(info);
}

bool hasOtherNames(const fs::path& path) {
    HANDLE h = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    // Whatever can't be examined is answered as having other names, so false is given only for a
    // single-named entry that was really looked at.
    if (h == INVALID_HANDLE_VALUE) return true;
    BY_HANDLE_FILE_INFORMATION info;
    const bool other = isLinkHandle(h) || !::GetFileInformationByHandle(h, &info) || info.nNumberOfLinks > 1;
    ::CloseHandle(h);
    return other;
}

std::optional<std::uint64_t> openFileSize(std::FILE* file) {
    // Asks the descriptor, so bytes still in the stream's buffer are not counted.
    const __int64 size = ::_filelengthi64(::_fileno(file));
    if (size < 0) return std::nullopt;
    return static_cast<std::uint64_t>(size);
}

std::optional<FileState> openFileState(std::FILE* file) {
    const auto h = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(file)));
    BY_HANDLE_FILE_INFORMATION info;
    if (h == INVALID_HANDLE_VALUE || !::GetFileInformationByHandle(h, &info)) return std::nullopt;
    // The write time is in 100-ns ticks here and in nanoseconds on POSIX, so it serves for
    // comparing states taken on one system, not as a common unit.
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
    // fseek takes a long, which has 32 bits on Windows and would not reach past 2 GiB.
    return ::_fseeki64(file, static_cast<__int64>(offset), SEEK_SET) == 0;
}

// The flush comes first, or bytes still buffered would land in the file after the cut.
bool truncateOpenFile(std::FILE* file) { return std::fflush(file) == 0 && ::_chsize_s(::_fileno(file), 0) == 0; }

// Appends all the bytes or, when a write fails, cuts the file back towards its earlier length and
// returns the errno; 0 is success.
int appendWhole(std::FILE* file, std::string_view bytes) {
    // What the stream still holds must reach the file before these bytes. Clearing the error flag
    // keeps a failed flush from marking later use of the stream.
    if (std::fflush(file) != 0) {
        const int error = errno;
        std::clearerr(file);
        return error ? error : EIO;
    }
    const int fd = ::_fileno(file);
    // Measured after the flush, so a cut back keeps what the flush wrote.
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

#else

TargetKind kindOf(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return TargetKind::REGULAR;
    return S_ISDIR(st.st_mode) ? TargetKind::DIRECTORY : TargetKind::OTHER;
}

// The first look keeps devices and pipes from being opened at all, as an open can already act on
// them; fstat repeats the test on what was really opened.
int openRegular(const fs::path& path, int flags, AtLink link, TargetKind* kind) {
    struct stat st;
    // a link refused is left to the open, which fails on it (ELOOP)
    if ((link == AtLink::REFUSE ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st)) == 0 &&
        !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        if (kind) *kind = kindOf(st);
        errno = EINVAL;
        return -1;
    }
    if (link == AtLink::REFUSE) flags |= O_NOFOLLOW;
    // O_NONBLOCK keeps the open from waiting for a writer should a pipe have taken the name, and
    // O_NOCTTY keeps a terminal from becoming the process's controlling one. The mode matters only
    // with O_CREAT and is narrowed by the umask.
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

TargetKind fileKind(const fs::path& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? kindOf(st) : TargetKind::MISSING;
}

TargetKind fileKind(const fs::path& path, std::error_code& error) {
    error.clear();
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) return kindOf(st);
    // An absent path sets ENOENT here, unlike in fileIdentity, which leaves its error clear for
    // it.
    error = std::error_code(errno, std::generic_category());
    return TargetKind::MISSING;
}

FileKind entryKind(const fs::path& path) {
    struct stat st;
    // lstat doesn't follow the last link, so a dangling link is still LINK and not MISSING.
    if (::lstat(path.c_str(), &st) != 0) return FileKind::MISSING;
    return S_ISLNK(st.st_mode) ? FileKind::LINK : asEntry(kindOf(st));
}

// Takes over `fd`: the stream closes it later, or it is closed here on failure.
std::FILE* streamOf(int fd, const char* mode) {
    std::FILE* file = ::fdopen(fd, mode);
    if (!file) {
        const int error = errno;
        ::close(fd);
        // no memory for the stream: a want of memory, not the file's
        if (error == ENOMEM) throw std::bad_alloc();
        errno = error;
    }
    return file;
}

std::FILE* openRegularFile(const fs::path& path, OpenMode mode, AtLink link, TargetKind* kind) {
    const bool append = mode == OpenMode::APPEND;
    const int fd = openRegular(path, append ? O_WRONLY | O_APPEND | O_CREAT : O_RDONLY, link, kind);
    if (fd < 0) return nullptr;
    return streamOf(fd, append ? "ab" : "rb");
}

std::FILE* reopenRegularFile(int fd, TargetKind* kind) {
    // The stream gets a duplicate, so closing it leaves `fd` open. Both share one file position,
    // so the rewind below moves that of `fd` too, as will reads from the stream.
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0) return nullptr;
    struct stat st {};
    int error = 0;
    if (::fstat(own, &st) != 0) {
        error = errno;
    } else if (!S_ISREG(st.st_mode)) {
        error = EINVAL;
        if (kind) *kind = kindOf(st);
    } else if (::lseek(own, 0, SEEK_SET) != 0) {
        error = errno;
    }
    if (error) {
        ::close(own);
        errno = error;
        return nullptr;
    }
    return streamOf(own, "rb");
}

int createFileLike(const fs::path& path, std::FILE* like) {
    struct stat st;
    // Execute and set-id bits are dropped, so 0755 becomes 0644, which the umask may narrow
    // further. If `like` can't be examined, only the owner gets access.
    const mode_t mode = ::fstat(::fileno(like), &st) == 0 ? st.st_mode & 0666 : 0600;
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

FileIdentity identityOf(const struct stat& st) {
    return {.device = static_cast<std::uint64_t>(st.st_dev), .index = static_cast<std::uint64_t>(st.st_ino)};
}

std::optional<FileIdentity> fileIdentity(const fs::path& path, AtLink link) {
    struct stat st;
    if ((link == AtLink::REFUSE ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st)) != 0 || S_ISLNK(st.st_mode))
        return std::nullopt;
    return identityOf(st);
}

std::optional<FileIdentity> fileIdentity(const fs::path& path, std::error_code& error) {
    error.clear();
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) return identityOf(st);
    if (errno == ENOMEM) throw std::bad_alloc();
    // No such entry, or a path component that is not a folder, means nothing is there and isn't an
    // error.
    if (errno != ENOENT && errno != ENOTDIR) error = std::error_code(errno, std::generic_category());
    return std::nullopt;
}

bool hasOtherNames(const fs::path& path) {
    struct stat st;
    // As on Windows, an entry that can't be examined and a link both answer true.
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

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        // A signal that arrived before anything was written leaves the bytes unsent, so the call
        // is made again; a shorter write goes on from where it stopped.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

int appendWhole(std::FILE* file, std::string_view bytes) {
    if (std::fflush(file) != 0) {
        const int error = errno;
        std::clearerr(file);
        return error ? error : EIO;
    }
    const int fd = ::fileno(file);
    struct stat st;
    if (::fstat(fd, &st) != 0) return errno;
    // A write of zero bytes sets no errno; clearing it keeps an older value from being reported,
    // and EIO stands in.
    errno = 0;
    if (writeAll(fd, bytes)) return 0;
    const int error = errno ? errno : EIO;
    // O_APPEND: what was written of them lies after the end the file had
    while (::ftruncate(fd, st.st_size) != 0 && errno == EINTR) {
    }
    return error;
}

#endif

// Opening with "wb" empties the target at once, so a later failure can leave it cut short; it
// suits targets whose old content need not survive.
void writeFileDirectly(const fs::path& target, std::string_view bytes) {
    const auto failed = [&](int error, const char* what) {
        throw std::system_error(error ? error : EIO, std::generic_category(), what + utf8Path(target));
    };
    std::FILE* f = openFile(target, "wb");
    if (!f) failed(errno, "cannot open ");
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The call stands left of `ok` so that it runs even after a failed write; the same order below
    // makes fclose always release the stream.
    ok = std::fflush(f) == 0 && ok;
    const int error = errno;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) failed(error, "cannot write ");
}

}  // namespace mirt::platform
