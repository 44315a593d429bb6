/*
 * Keeps one process-wide record of two file identities under a mutex, copied in and out whole, so
 * no reader sees halves of two notings.
 */
#include "platform/OwnFiles.h"

#include <mutex>

namespace mirt::platform {

namespace {
std::mutex noting;
OwnFiles noted;
}  // namespace

OwnFiles ownFiles() noexcept {
    const std::lock_guard lock(noting);
    return noted;
}

void noteOwnFiles(const OwnFiles& files) noexcept {
    const std::lock_guard lock(noting);
    noted = files;
}

void forgetOwnFiles(const OwnFiles& files) noexcept {
    const std::lock_guard lock(noting);
    // A forget that comes after a newer noting leaves the newer one.
    if (noted == files) noted = {};
}

OwnFile ownFileOf(const std::optional<FileIdentity>& file) noexcept {
    // Two empty optionals compare equal: without this, no file would match an unset log and answer
    // LOG.
    if (!file) return OwnFile::NONE;
    const OwnFiles own = ownFiles();
    if (file == own.log) return OwnFile::LOG;
    if (file == own.lock) return OwnFile::LOCK;
    return OwnFile::NONE;
}

}  // namespace mirt::platform
