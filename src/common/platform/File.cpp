/*
 * Opens files and spells paths independently of the ANSI code page on Windows.
 */
#include "common/platform/File.h"

namespace common::platform {

std::FILE* openFile(const std::filesystem::path& path, const char* mode) {
#ifdef _WIN32
    // Widened char by char, which suits ASCII modes such as "rb".
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return ::_wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

std::string utf8Path(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace common::platform
