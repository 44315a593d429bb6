#pragma once

#include <string_view>

namespace common::logging {

// Where the console lines of the log go.
class ConsoleLineWriter {
public:
    virtual ~ConsoleLineWriter() = default;
    // One formatted line (UTF-8, line separator included).
    virtual void write(std::string_view line) = 0;
};

// Writes each line in one write to standard output and flushes it.
class StdoutLineWriter final : public ConsoleLineWriter {
public:
    void write(std::string_view line) override;
};

}  // namespace common::logging
