#pragma once

#include <ostream>

namespace common::platform {

// Standard output and error for UTF-8 text (the banner, the option parser's texts): on a
// Windows console the text is written as UTF-16 with WriteConsoleW, so that it shows whatever
// the console's code page; otherwise std::cout and std::cerr. Text reaches the console when
// the stream is flushed.
std::ostream& standardOutput();
std::ostream& standardError();

}  // namespace common::platform
