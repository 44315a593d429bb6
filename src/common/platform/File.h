#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace common::platform {

// std::fopen for a path of any characters (on Windows through the UTF-16 name).
std::FILE* openFile(const std::filesystem::path& path, const char* mode);

// A path as UTF-8 text (path::string() uses the ANSI code page on Windows and fails on
// characters outside it).
std::string utf8Path(const std::filesystem::path& path);

}  // namespace common::platform
