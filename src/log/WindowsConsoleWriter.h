#pragma once

#include "log/ConsoleLineWriter.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::log {

// The native console functions the writer needs (kernel32 on Windows).
class ConsoleApi {
public:
    using Handle = std::intptr_t;  // 0 for a null handle
    static constexpr std::int32_t STD_OUTPUT_HANDLE = -11;

    virtual ~ConsoleApi() = default;
    virtual Handle getStdHandle(std::int32_t which) = 0;
    virtual bool getConsoleMode(Handle handle, std::uint32_t& mode) = 0;
    virtual bool writeConsoleW(Handle handle, const char16_t* units, std::uint32_t count, std::uint32_t& written) = 0;
};

struct Utf16Chunk {
    std::size_t offset;
    std::size_t count;
    bool operator==(const Utf16Chunk&) const = default;
};

// Pieces of at most maxUnits code units covering a text of `length` units, cut without regard
// to surrogate pairs; nothing for an empty text.
std::vector<Utf16Chunk> chunkUtf16(std::size_t length, std::size_t maxUnits = 8192);

// True when an operating system name contains "win" (ASCII case ignored).
bool isWindows(std::string_view osName);

// Writes log lines to the console as UTF-16 when standard output is a console on Windows,
// otherwise as UTF-8 bytes to standard output (one write and a flush per line). The road is
// chosen once, at construction.
class WindowsConsoleWriter final : public log::ConsoleLineWriter {
public:
    // The process's own writer: kernel32 on Windows, standard output elsewhere.
    static std::unique_ptr<WindowsConsoleWriter> forProcess();

    // api may be null off Windows; it is only used when `windows` is true.
    WindowsConsoleWriter(std::shared_ptr<ConsoleApi> api, bool windows, std::unique_ptr<log::ConsoleLineWriter> stream);

    bool isConsole() const { return console_; }
    void write(std::string_view line) override;
    void writeConsole(std::string_view line);

private:
    std::shared_ptr<ConsoleApi> api_;
    ConsoleApi::Handle stdout_ = 0;
    bool console_ = false;
    std::unique_ptr<log::ConsoleLineWriter> stream_;
};

}  // namespace mirt::log
