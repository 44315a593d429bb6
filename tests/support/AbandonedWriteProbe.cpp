// Writes a large protocol into the folder it is given and, as soon as the write's temporary file is
// there, abandons the process's writes and ends as a run cut short does (exit code 130): for the test
// that no temporary file stays behind. Exit code 3 where the write ended before its file was seen.

#include "platform/File.h"
#include "platform/AtomicWrite.h"
#include "platform/FolderListing.h"
#include "platform/Process.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::filesystem::path folder =
        mirt::platform::pathFromText(mirt::platform::commandLineArguments(argc, argv).front());
    const std::string protocol(std::size_t{256} << 20, 'x');
    std::thread([&] {
        mirt::platform::writeFileAtomically(folder / "УПП_r.xml", protocol, {});
        std::_Exit(3);
    }).detach();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        const auto temporaries = mirt::platform::listFolder(folder, [](const std::filesystem::path& name) {
            return mirt::platform::isAtomicWriteTemporary(mirt::platform::utf8Path(name));
        });
        if (!temporaries.empty()) {
            mirt::platform::abandonAtomicWrites();
            std::_Exit(130);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 4;
}
