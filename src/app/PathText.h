#pragma once

#include "platform/File.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace mirt::app {

// A path as valid UTF-8 text, for a protocol (whose writer makes it safe for XML) and for comparing
// names: what of a name is no UTF-8 becomes U+FFFD.
inline std::string pathText(const std::filesystem::path& p) { return platform::utf8Path(p); }

// A path as a log line or a failure's message shows it: pathText with line breaks and the other
// control characters escaped.
inline std::string shownText(const std::filesystem::path& p) { return platform::shownPath(p); }

using platform::pathFromText;

// The absolute form (not normalised) as a log line shows it (shownText).
inline std::string absoluteText(const std::filesystem::path& p) { return shownText(platform::absolutePath(p)); }

// The path as it is given, for a line where no memory was left to make its text: one that would
// break the line is not shown (nor any on Windows, whose paths are no UTF-8).
inline std::string_view pathAsGiven(const std::filesystem::path& p) {
#ifdef _WIN32
    (void)p;
    return {};
#else
    const std::string_view text(p.native());
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return {};
    return text;
#endif
}

}  // namespace mirt::app
