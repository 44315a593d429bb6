#pragma once

#include "values/Utf16.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace mirt::testing {

// The bytes of a file; empty when it cannot be read.
inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// What a file of /proc about a process holds, or nothing where that process has ended meanwhile
// (its files then fail to read, ESRCH): a process that ends while a test looks at it is gone.
inline std::string slurpOfAProcess(const std::filesystem::path& p) {
    try {
        return slurp(p);
    } catch (const std::exception&) {
        return {};
    }
}

// The text with every `from` in it made `to`.
inline std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (auto p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
        text.replace(p, from.size(), to);
    return text;
}

// Writes the bytes, creating the folders above the file.
inline void writeFile(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// What each entry below the folder is: "folder", "link " and where it leads, or "file " and its bytes,
// by its path below the folder; an entry `passedOver` takes is left out, with what is below it.
inline std::map<std::string, std::string> treeBelow(
    const std::filesystem::path& root, const std::function<bool(const std::string& name)>& passedOver = {}) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> entries;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().lexically_relative(root).string();
        if (passedOver && passedOver(name)) {
            if (it->is_directory() && !it->is_symlink()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_symlink())
            entries[name] = "link " + fs::read_symlink(it->path()).string();
        else if (it->is_directory())
            entries[name] = "folder";
        else
            entries[name] = "file " + slurp(it->path());
    }
    return entries;
}

// The names in a folder, sorted; none where it is missing.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Windows-1251 bytes (as the log file holds them) as UTF-8; the one byte the code page leaves
// undefined (0x98) becomes "?".
inline std::string fromCp1251(const std::string& bytes) {
    // the code points of 0x80..0xBF
    static constexpr char32_t kUpperHalf[64] = {
        0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
        0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
        0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
        0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
        0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};
    std::string out;
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        const char32_t cp = c >= 0xC0 ? 0x410 + (c - 0xC0) : kUpperHalf[c - 0x80];
        char utf8[4];
        if (cp == 0)
            out += '?';
        else
            out.append(utf8, values::encodeUtf8(cp, utf8));
    }
    return out;
}

}  // namespace mirt::testing
