#pragma once

#include "platform/File.h"

#include <string>
#include <string_view>
#include <system_error>

namespace mirt::platform {

// The want of memory, as the program's messages say it.
inline constexpr std::string_view kOutOfMemory = "недостаточно памяти";

// How a path failed to serve as a file: read, written, listed, or looked at on the way to a write.
enum class FileUse { READ, WRITE, LIST, LOOK };

// Why a file could not be read (READ), written (WRITE) or a folder listed (LIST), in the language
// of the program's messages: a path that names a folder or a device where a file should be (see
// openRegularFile's `kind`), or the error the system gave (an errno, or on Windows also a system
// error; one that no file operation gives is named with its errno name or code).
std::string failureReason(TargetKind kind, FileUse use);
std::string failureReason(const std::error_code& error, FileUse use);

// The errno a failure of a file operation stands for (on Windows also that of a system error), 0
// for one that stands for none.
int errnoOf(const std::error_code& error);

#ifdef _WIN32
// errno of a Windows error (a DWORD), 0 for one of no errno.
int errnoOfWindows(unsigned long error);
#endif

}  // namespace mirt::platform
