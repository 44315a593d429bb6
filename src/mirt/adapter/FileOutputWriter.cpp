/*
 * Writes bytes to a temporary file beside the target, flushes and closes it, and renames it over
 * the target. The target's content is therefore untouched until the bytes are complete. A failure
 * removes the temporary file and surfaces as OutputWriteError.
 */
#include "mirt/adapter/FileOutputWriter.h"

#include "common/platform/File.h"
#include "mirt/app/PathText.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#else
#include <process.h>
#endif

namespace mirt::adapter {

namespace fs = std::filesystem;

namespace {

long processId() {
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<long>(::getpid());
#endif
}

// For report.xml in process 4242 the first call gives .report.xml.tmp-4242-1. The process id
// separates processes and the atomic counter separates calls within one; staying in the target's
// folder lets the rename work without crossing file systems.
fs::path temporaryBeside(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    fs::path name = target.filename();
    name += ".tmp-" + std::to_string(processId()) + "-" + std::to_string(++counter);
    return target.parent_path() / fs::path(".").concat(name.native());
}

void writeTemporary(const fs::path& temporary, std::string_view bytes) {
    std::FILE* f = common::platform::openFile(temporary, "wb");
    if (!f) throw std::system_error(errno, std::generic_category(), "cannot create " + app::pathText(temporary));
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The call stands left of && so that it runs even after a failed write; fclose below does
    // likewise, which releases the handle.
    ok = std::fflush(f) == 0 && ok;
#ifndef _WIN32
    ok = ::fsync(::fileno(f)) == 0 && ok;
#endif
    // Saved before fclose can change errno; if it is 0, EIO stands in.
    const int error = errno;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) throw std::system_error(error ? error : EIO, std::generic_category(), "cannot write " + app::pathText(temporary));
}

}  // namespace

void FileOutputWriter::write(const fs::path& path, std::string_view bytes) {
    fs::path temporary;
    try {
        const fs::path target = fs::absolute(path);
        const fs::path parent = target.parent_path();
        if (!parent.empty() && !fs::is_directory(parent)) fs::create_directories(parent);
        if (fs::is_directory(target))
            throw std::system_error(std::make_error_code(std::errc::is_a_directory), app::pathText(target));
        // Set only now, so a non-empty path tells the handler there may be a file to remove.
        temporary = temporaryBeside(target);
        writeTemporary(temporary, bytes);
        fs::rename(temporary, target);
    } catch (const std::exception&) {
        std::error_code ignored;
        // The error_code form does not throw on a failed removal, so the original cause is the one
        // nested.
        if (!temporary.empty()) fs::remove(temporary, ignored);
        std::throw_with_nested(OutputWriteError("Failed to write output file: " + app::pathText(path)));
    }
}

}  // namespace mirt::adapter
