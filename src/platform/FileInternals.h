#pragma once

// What the file units of platform/ (File.cpp, AtomicWrite.cpp, FolderListing.cpp, FileLock.cpp)
// share of their calls to the system: for them alone.

#include "platform/File.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace mirt::platform {

// Throws the failure of a call to the system, `error` its errno (EIO where it gave none): a want of
// memory as std::bad_alloc, the program's own; else std::system_error with `what`.
[[noreturn]] void throwSystemError(int error, const std::string& what);

#ifdef _WIN32

// errno of a failed CreateFileW, as the C runtime's own opens give it, but for a path longer than
// the system takes: CreateFileW finds no such path
int errnoOfOpen(const std::filesystem::path& path, DWORD error);

// "NUL", "con.txt", "COM1" and the like name devices in every folder.
bool isReservedDeviceName(const std::filesystem::path& path);

TargetKind kindOf(DWORD attributes);

FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION& info);

// A handle of the regular file at the path, or INVALID_HANDLE_VALUE: a folder or a device is never
// opened, and what turns out to be no file on a disk once open (or a link, with AtLink::REFUSE) is
// closed again at once.
HANDLE openRegular(const std::filesystem::path& path, DWORD access, DWORD disposition, AtLink link);

bool writeAll(HANDLE h, std::string_view bytes);

#else

TargetKind kindOf(const struct stat& st);

FileIdentity identityOf(const struct stat& st);

// A descriptor of the regular file at the path, or -1, `kind` (when given) telling what the path
// names. What is plainly no regular file is not opened at all: opening a device can act on it (a
// tape rewinds, a terminal becomes the controlling one). What is put there between the look and
// the open is not waited on (a pipe without a writer or reader: O_NONBLOCK), made the controlling
// terminal (O_NOCTTY) or kept open.
int openRegular(const std::filesystem::path& path, int flags, AtLink link, TargetKind* kind = nullptr);

// The descriptor as a stream of `mode`, which takes it; where none can be made the descriptor is
// closed and nullptr answered (errno set), but for a want of memory, thrown as std::bad_alloc.
std::FILE* streamOf(int fd, const char* mode);

bool writeAll(int fd, std::string_view bytes);

#endif

}  // namespace mirt::platform
