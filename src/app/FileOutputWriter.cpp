#include "app/FileOutputWriter.h"

#include "app/ReportAtThePath.h"
#include "log/Logger.h"
#include "platform/File.h"
#include "platform/FailureReason.h"

#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

namespace mirt::app {

namespace fs = std::filesystem;

namespace {

const log::Logger kLog{"mirt.app.service.UppOutputService"};

// A name of the place's folder, as lines show it: absolute.
std::string shownIn(const platform::OutputPlace& place, const fs::path& name) {
    const fs::path& folder = place.folderPath();
    return platform::shownPath(platform::absolutePath(folder == "." ? name : platform::joinPath(folder, name)));
}

// Says what a sweep of the place's folder put back at its name or left where a write put it aside.
void sayLeftovers(const platform::OutputPlace& place, const platform::Leftovers& swept) {
    for (const auto& [temporary, name] : swept.putBack)
        kLog.warn("Файл, оставленный прерванной записью УПП под именем {}, возвращён на место: {}",
                  shownIn(place, temporary), shownIn(place, name));
    for (const auto& [temporary, name] : swept.kept)
        if (name.empty())
            kLog.warn(
                "Файл, который может быть отчётом ЕФС-1, оставлен прерванной записью УПП под именем {}, он не "
                "удалён",
                shownIn(place, temporary));
        else
            kLog.warn(
                "Файл, который может быть отчётом ЕФС-1, оставлен прерванной записью УПП под именем {}, он не "
                "удалён: его путь занят: {}",
                shownIn(place, temporary), shownIn(place, name));
}

// Why a write left what was at its path aside, and where it lies, in the program's words.
std::string leftAside(const platform::OutputPlace& place, const platform::LeftAside& left) {
    const std::string where = ", он оставлен под именем: " + shownIn(place, left.at);
    if (!left.why) return "на пути УПП во время записи сменился файл; прежний файл не возвращён на место" + where;
    return "файл, бывший на пути УПП, не удалось вернуть на место (" +
           platform::failureReason(left.why, platform::FileUse::WRITE) + ")" + where;
}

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
                sayLeftovers(place, place.removeStaleTemporaries({.mayGo = holdsNoReport, .givesWay = holdsAProtocol}));
            } catch (const std::system_error& e) {
                // a folder that may be written but not listed still takes the protocol; its leftovers stay
                if (e.code() == std::errc::not_enough_memory) throw std::bad_alloc();
            }
        }
        std::optional<platform::LeftAside> left;
        try {
            left = place.write(bytes, regular);
        } catch (const platform::LeftAsideError&) {
            throw;
        } catch (const std::system_error&) {
            if (!place.foundAgainIfRemoved()) throw;
            left = place.write(bytes, regular);
        }
        // the protocol in place; the next write into the folder removes what it replaced
        if (left)
            kLog.warn("Прежний файл на пути УПП не удалось удалить ({}), он оставлен под именем: {}",
                      platform::failureReason(left->why, platform::FileUse::WRITE), shownIn(place, left->at));
    } catch (const platform::LeftAsideError& e) {
        if (e.left().why == std::errc::not_enough_memory) throw std::bad_alloc();
        try {
            throw std::runtime_error(leftAside(place, e.left()));
        } catch (const std::exception&) {
            std::throw_with_nested(
                OutputWriteError("Failed to write output file: " + platform::shownPath(path), e.code()));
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
