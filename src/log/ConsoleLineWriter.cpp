/*
 * Writes to standard output, with one failure flag that is never cleared.
 */
#include "log/ConsoleLineWriter.h"

#include <cstdio>

namespace mirt::log {

void StdoutLineWriter::write(std::string_view line) {
    if (failed_.load(std::memory_order_relaxed)) return;
    const bool written = line.empty() || std::fwrite(line.data(), 1, line.size(), stdout) == line.size();
    // Flushed even after a short write; either failure sets it.
    if (std::fflush(stdout) != 0 || !written) failed_.store(true, std::memory_order_relaxed);
}

}  // namespace mirt::log
