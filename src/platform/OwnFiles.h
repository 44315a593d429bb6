#pragma once

#include "platform/File.h"

#include <optional>

namespace mirt::platform {

// The files the program holds open for itself, by identity: its log and the log's lock, noted as the
// log's sink takes them and forgotten as it lets them go (held to the end where it stops writing them,
// so that what a path is refused for does not hang on which lines were written by then), or, in a
// process that checks a report for a run, the run's, as the run hands them down. No protocol goes into
// one of them, whatever path, link or descriptor leads there.
struct OwnFiles {
    std::optional<FileIdentity> log;
    std::optional<FileIdentity> lock;
    bool operator==(const OwnFiles&) const = default;
};

// The files noted last, none before.
OwnFiles ownFiles() noexcept;
void noteOwnFiles(const OwnFiles& files) noexcept;
// Forgets the files where they are those noted last.
void forgetOwnFiles(const OwnFiles& files) noexcept;

// What the file of that identity is of the program's own: its log, its lock, or neither (also for none).
enum class OwnFile { NONE, LOG, LOCK };
OwnFile ownFileOf(const std::optional<FileIdentity>& file) noexcept;

}  // namespace mirt::platform
