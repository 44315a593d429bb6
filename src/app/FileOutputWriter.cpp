#include "app/FileOutputWriter.h"

#include "platform/File.h"
#include "platform/AtomicWrite.h"
#include "platform/FailureReason.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <system_error>

namespace mirt::app {

namespace fs = std::filesystem;
using platform::FileKind;
using platform::TargetKind;

namespace {

// The file a chain of symbolic links ends at (the path itself when it is no link), so that
// the link stays and its file is replaced; the end need not exist.
fs::path followLinks(fs::path path) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
        const fs::path next = fs::read_symlink(path);
        path = next.is_absolute() ? next : platform::joinPath(path.parent_path(), next);
    }
    throw std::system_error(std::make_error_code(std::errc::too_many_symbolic_link_levels), platform::utf8Path(path));
}

[[noreturn]] void failWith(const fs::path& path, const std::error_code& error) {
    try {
        throw std::runtime_error(platform::failureReason(error, platform::FileUse::WRITE));
    } catch (const std::exception&) {
        std::throw_with_nested(OutputWriteError("Failed to write output file: " + platform::shownPath(path), error));
    }
}

}  // namespace

void FileOutputWriter::writeAtomically(const fs::path& target, std::string_view bytes) {
    // once per folder (as the run names it): listing a folder of many files at every write would cost
    // the run its square
    if (clearedFolders_.insert(target.parent_path().native()).second) {
        try {
            platform::removeStaleTemporaries(target.parent_path(), std::chrono::seconds(60));
        } catch (const fs::filesystem_error&) {
            // a folder that may be written but not listed still takes the protocol; its leftovers stay
        }
    }
    platform::writeFileAtomically(target, bytes);
}

void FileOutputWriter::writeInto(const fs::path& target, std::string_view bytes, LinkAtOutput link) {
    if (link == LinkAtOutput::REPLACE) {
        // the rename puts the file in the place of a link, a pipe or a socket without opening it;
        // whatever a link named stays as it was
        if (platform::entryKind(target) == FileKind::DIRECTORY)
            throw std::system_error(std::make_error_code(std::errc::is_a_directory), platform::utf8Path(target));
        writeAtomically(target, bytes);
        return;
    }
    switch (platform::fileKind(target)) {
        case TargetKind::DIRECTORY:
            throw std::system_error(std::make_error_code(std::errc::is_a_directory), platform::utf8Path(target));
        case TargetKind::OTHER:
            // a device or a pipe is written to, never replaced by a file
            platform::writeFileDirectly(target, bytes);
            return;
        case TargetKind::MISSING:
        case TargetKind::REGULAR:
            writeAtomically(followLinks(target), bytes);
    }
}

void FileOutputWriter::write(const fs::path& path, std::string_view bytes, LinkAtOutput link) {
    try {
        const fs::path target = platform::absolutePath(path);
        const fs::path parent = target.parent_path();
        const auto makeParent = [&] {
            if (!parent.empty() && platform::fileKind(parent) != TargetKind::DIRECTORY)
                platform::createDirectories(parent);
        };
        makeParent();
        try {
            writeInto(target, bytes, link);
        } catch (const std::system_error&) {
            // a folder another program removed while the file was written is made again, and the file
            // written once more
            if (parent.empty() || platform::fileKind(parent) != TargetKind::MISSING) throw;
            makeParent();
            writeInto(target, bytes, link);
        }
    } catch (const std::system_error& e) {
        failWith(path, e.code());
    } catch (const std::exception&) {
        std::throw_with_nested(OutputWriteError("Failed to write output file: " + platform::shownPath(path)));
    }
}

}  // namespace mirt::app
