#pragma once

// Where the build put what the tests read and run: the source tree, its fixtures, the checker. The
// build names them as UTF-8 text, which a path made from a std::string reads in the ANSI code page on
// Windows: a clone in a folder of Cyrillic letters would be looked for elsewhere.

#include "platform/File.h"

#include <filesystem>

namespace mirt::testing {

inline std::filesystem::path sourceDir() { return platform::pathFromText(MIRT_SOURCE_DIR); }
inline std::filesystem::path fixturesDir() { return platform::pathFromText(MIRT_TEST_FIXTURES); }
inline std::filesystem::path checkerBinary() { return platform::pathFromText(MIRT_CHECKER_BINARY); }

}  // namespace mirt::testing
