/*
 * Reads the names directly in a folder, passes each to the caller's filter, and returns the kept
 * ones as paths with the kind of what they name. The Windows branch takes the kind from the search
 * data and opens an entry only when it is a link; the other branch stats each kept name relative
 * to the open folder. In both, a read that breaks off throws and drops the entries gathered so
 * far. Entries come in the order the system gives them, unsorted.
 */
#include "platform/FolderListing.h"

#include "platform/File.h"
#include "platform/FileInternals.h"

#include <cerrno>
#include <memory>
#include <system_error>

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace mirt::platform {

namespace fs = std::filesystem;

#ifdef _WIN32

namespace {
// What a folder's entry found names, a link followed: another reparse point (a file of a cloud
// folder) is the file itself, as its attributes say.
TargetKind kindOfEntry(const fs::path& path, const WIN32_FIND_DATAW& found) {
    const DWORD attributes = found.dwFileAttributes;
    // dwReserved0 holds the reparse tag only when the reparse attribute is set, so the attribute
    // is tested first.
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT) || !IsReparseTagNameSurrogate(found.dwReserved0))
        return kindOf(attributes);
    // Without FILE_FLAG_OPEN_REPARSE_POINT the open follows the link to its target;
    // FILE_FLAG_BACKUP_SEMANTICS is needed for a target that is a directory.
    HANDLE h = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // Any failure to open the target counts as MISSING, not only a target that is gone.
    if (h == INVALID_HANDLE_VALUE) return TargetKind::MISSING;
    BY_HANDLE_FILE_INFORMATION info;
    const bool ok = ::GetFileType(h) == FILE_TYPE_DISK && ::GetFileInformationByHandle(h, &info);
    ::CloseHandle(h);
    if (!ok) return TargetKind::OTHER;
    return info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? TargetKind::DIRECTORY : TargetKind::REGULAR;
}
}  // namespace

std::vector<FolderEntry> listFolder(const fs::path& folder, const std::function<bool(const fs::path& name)>& wanted) {
    // An empty folder means the current one, which also keeps back() below off an empty string: ""
    // gives ".\*", and "C:\a" gives "C:\a\*".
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
        fs::path path = joinPath(folder, entry);
        const TargetKind kind = kindOfEntry(path, found);
        entries.push_back({std::move(path), kind});
    } while (::FindNextFileW(h, &found));
    // Read before FindClose, which may overwrite the last error.
    const DWORD error = ::GetLastError();
    ::FindClose(h);
    if (error != ERROR_NO_MORE_FILES) throw failed(error);
    return entries;
}

#else

std::vector<FolderEntry> listFolder(const fs::path& folder, const std::function<bool(const fs::path& name)>& wanted) {
    const fs::path opened = folder.empty() ? fs::path(".") : folder;
    const auto failed = [&](int error) {
        return fs::filesystem_error("cannot list the folder", folder, std::error_code(error, std::generic_category()));
    };
    const int fd = ::open(opened.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw failed(errno);
    // From here closedir also closes fd; only when fdopendir fails is fd still to be closed by
    // hand.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(fd), ::closedir);
    if (!dir) {
        const int error = errno;
        ::close(fd);
        throw failed(error);
    }
    std::vector<FolderEntry> entries;
    int error = 0;
    while (true) {
        // readdir returns null both at the end and on failure, and leaves errno alone at the end,
        // so only a zero set beforehand tells them apart.
        errno = 0;
        const dirent* found = ::readdir(dir.get());
        if (!found) {
            error = errno;
            break;
        }
        const std::string_view name(found->d_name);
        // The filter runs before the stat, so a refused name can't fail the listing.
        if (name == "." || name == ".." || !wanted(fs::path(name))) continue;
        struct stat st;
        if (::fstatat(fd, found->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            // gone since the folder was read; any other failure is the folder's (no search permission)
            if (errno == ENOENT) continue;
            error = errno;
            break;
        }
        TargetKind kind = kindOf(st);
        // The first stat saw the link itself; this one follows it, and any failure, a loop of
        // links included, gives MISSING.
        if (S_ISLNK(st.st_mode)) kind = ::fstatat(fd, found->d_name, &st, 0) == 0 ? kindOf(st) : TargetKind::MISSING;
        entries.push_back({joinPath(folder, name), kind});
    }
    if (error) throw failed(error);
    return entries;
}

#endif

}  // namespace mirt::platform
