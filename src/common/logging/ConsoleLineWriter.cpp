/*
 * Sends each line to stdout and flushes it; an empty line causes only the flush.
 */
#include "common/logging/ConsoleLineWriter.h"

#include <cstdio>

namespace common::logging {

void StdoutLineWriter::write(std::string_view line) {
    if (!line.empty()) std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

}  // namespace common::logging
