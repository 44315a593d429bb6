#include "app/FileOutputWriter.h"

#include "app/ReportAtThePath.h"
#include "platform/File.h"
#include "platform/FailureReason.h"

#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

namespace mirt::app {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void failWith(const fs::path& path, const std::error_code& error) {
    // a want of memory is the run's own, said once where it is caught
    if (error == std::errc::not_enough_memory) throw std::bad_alloc();
    try {
        throw std::runtime_error(platform::failureReason(error, platform::FileUse::WRITE));
    } catch (const std::exception&) {
        std::throw_with_nested(OutputWriteError("Failed to write output file: " + platform::shownPath(path), error));
    }
}

}  // namespace

void FileOutputWriter::write(const platform::OutputPlace& place, std::string_view bytes,
                             const platform::RegularTaken& regular) {
    const fs::path& path = place.path();
    try {
        // a folder another program removed is made again before the protocol, and one it removed while
        // the file was written made again and the file written once more
        place.foundAgainIfRemoved();
        // once per folder (as the run names it): listing a folder of many files at every write would
        // cost the run its square
        if (clearedFolders_.insert(place.folderPath().native()).second) {
            try {
                place.removeStaleTemporaries(holdsNoReport);
            } catch (const std::system_error& e) {
                // a folder that may be written but not listed still takes the protocol; its leftovers stay
                if (e.code() == std::errc::not_enough_memory) throw std::bad_alloc();
            }
        }
        try {
            place.write(bytes, regular);
        } catch (const std::system_error&) {
            if (!place.foundAgainIfRemoved()) throw;
            place.write(bytes, regular);
        }
    } catch (const platform::PathLookFailure& e) {
        // the look's own words
        std::throw_with_nested(
            OutputWriteError("Failed to write output file: " + platform::shownPath(path), e.error()));
    } catch (const std::system_error& e) {
        failWith(path, e.code());
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        std::throw_with_nested(OutputWriteError("Failed to write output file: " + platform::shownPath(path)));
    }
}

}  // namespace mirt::app
