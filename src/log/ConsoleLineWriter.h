#pragma once

#include <atomic>
#include <string_view>

namespace mirt::log {

// Where the console lines of the log go.
class ConsoleLineWriter {
public:
    virtual ~ConsoleLineWriter() = default;
    // One formatted line (UTF-8, line separator included).
    virtual void write(std::string_view line) = 0;
};

// Writes each line in one write to standard output and flushes it. Once a write fails (the
// reader of a pipe gone, a closed stream), the lines that follow are dropped unwritten: a
// console that cannot be written never stops a run.
class StdoutLineWriter final : public ConsoleLineWriter {
public:
    void write(std::string_view line) override;

private:
    std::atomic<bool> failed_{false};
};

}  // namespace mirt::log
