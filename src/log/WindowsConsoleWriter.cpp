/*
 * Sends log lines either to the native console as UTF-16 or to a fallback stream. The constructor
 * probes standard output once, and write only reads the resulting flag. The console road converts
 * a line first and then hands it over in bounded pieces.
 */
#include "log/WindowsConsoleWriter.h"

#include "values/Utf16.h"
#include "log/Kernel32.h"

#include <algorithm>

namespace mirt::log {

// maxUnits must be at least 1, because offset advances by it. With 8192, a length of 20000 gives
// {0, 8192}, {8192, 8192} and {16384, 3616}.
std::vector<Utf16Chunk> chunkUtf16(std::size_t length, std::size_t maxUnits) {
    std::vector<Utf16Chunk> chunks;
    for (std::size_t offset = 0; offset < length;) {
        const std::size_t end = std::min(length, offset + maxUnits);
        chunks.push_back({offset, end - offset});
        offset = end;
    }
    return chunks;
}

bool isWindows(std::string_view osName) {
    std::string lower(osName);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : static_cast<char>(c);
    });
    return lower.find("win") != std::string::npos;
}

std::unique_ptr<WindowsConsoleWriter> WindowsConsoleWriter::forProcess() {
    return std::make_unique<WindowsConsoleWriter>(kernel32(), isWindows(operatingSystemName()),
                                                  std::make_unique<log::StdoutLineWriter>());
}

WindowsConsoleWriter::WindowsConsoleWriter(std::shared_ptr<ConsoleApi> api, bool windows,
                                           std::unique_ptr<log::ConsoleLineWriter> stream)
    : api_(std::move(api)), stream_(std::move(stream)) {
    if (!windows || !api_) return;
    const ConsoleApi::Handle handle = api_->getStdHandle(ConsoleApi::STD_OUTPUT_HANDLE);
    // Windows reports a missing handle as 0 and a failed lookup as -1; both leave console_ false,
    // so lines go to the stream.
    if (handle == 0 || handle == -1) return;
    stdout_ = handle;
    std::uint32_t mode = 0;
    // GetConsoleMode fails for a handle redirected to a file or pipe, which makes its result the
    // test for a real console.
    console_ = api_->getConsoleMode(handle, mode);
}

void WindowsConsoleWriter::write(std::string_view line) {
    if (console_)
        writeConsole(line);
    else
        stream_->write(line);
}

void WindowsConsoleWriter::writeConsole(std::string_view line) {
    // Conversion comes before cutting, so chunk offsets count UTF-16 units and not bytes of the
    // line.
    const std::u16string units = values::utf8ToUtf16(line);
    for (const Utf16Chunk& chunk : chunkUtf16(units.size())) {
        std::uint32_t written = 0;
        api_->writeConsoleW(stdout_, units.data() + chunk.offset, static_cast<std::uint32_t>(chunk.count), written);
    }
}

}  // namespace mirt::log
