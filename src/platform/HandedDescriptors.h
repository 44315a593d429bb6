#pragma once

#include <filesystem>

namespace mirt::platform {

// Notes the descriptors the process was handed by its caller (those open as main begins), each with
// the identity of its file: called first thing in main (beginMain), before the program opens any.
// Takes no memory beyond a small table; listed from /proc/self/fd, or, without /proc (where no
// path leads to a descriptor), tried one by one below 1024.
void noteHandedDescriptors() noexcept;

// Whether `fd` is a descriptor the caller handed the process and still holds the file it held then:
// a protocol may be written through it. One the program opened itself (its log and the log's lock,
// a folder it looks at, a channel) is not. A process started for a run's reports is handed the run's
// standard streams alone; a process that noted nothing, the standard streams.
bool handedByTheCaller(int fd) noexcept;

// Whether the path names the file the process reads as its standard input (/dev/stdin, its
// descriptor by another name, the file redirected into it by its own path).
bool isTheStandardInput(const std::filesystem::path& path) noexcept;

}  // namespace mirt::platform
