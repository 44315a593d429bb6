/*
 * Gives the program its output and error streams. On Windows a handle that is a console gets a
 * stream that gathers UTF-8 bytes and writes them as UTF-16 when flushed. A redirected handle,
 * like any other platform, keeps std::cout or std::cerr.
 */
#include "common/platform/StandardOutput.h"

#include <iostream>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <algorithm>
#include <streambuf>
#include <string>
#endif

namespace common::platform {

#ifdef _WIN32

namespace {

// Collects UTF-8 bytes and writes the complete characters among them to the console.
class ConsoleOutputBuffer final : public std::streambuf {
public:
    explicit ConsoleOutputBuffer(HANDLE console) : console_(console) {}

protected:
    // No put area is ever set, so single characters arrive here; not_eof keeps the result from
    // reading as a failure.
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) pending_ += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        pending_.append(s, static_cast<std::size_t>(n));
        return n;
    }
    int sync() override {
        writeComplete();
        return 0;
    }

private:
    void writeComplete() {
        // an unfinished sequence at the end waits for its other bytes
        std::size_t end = pending_.size();
        // Steps back over continuation bytes to the last lead byte. With "A", E2, 82 pending, end
        // is 3 and lead stops at 2; E2 calls for 3 bytes but only 2 are there, so end becomes 1:
        // "A" is written and E2 82 stays for the next flush.
        std::size_t lead = end;
        while (lead > 0 && end - lead < 4 && (static_cast<unsigned char>(pending_[lead - 1]) & 0xC0) == 0x80) --lead;
        if (lead > 0) {
            const auto b = static_cast<unsigned char>(pending_[lead - 1]);
            const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
            if (end - (lead - 1) < length) end = lead - 1;
        }
        if (end == 0) return;
        // Called without a target, it only returns the number of UTF-16 units to make room for.
        const int units = ::MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(end), nullptr, 0);
        std::wstring text(static_cast<std::size_t>(units), L'\0');
        ::MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(end), text.data(), units);
        // Written in pieces of at most 8192 units: 10000 units go out as 8192 and 1808.
        for (std::size_t offset = 0; offset < text.size(); offset += 8192) {
            const DWORD count = static_cast<DWORD>(std::min<std::size_t>(8192, text.size() - offset));
            DWORD written = 0;
            ::WriteConsoleW(console_, text.data() + offset, count, &written, nullptr);
        }
        pending_.erase(0, end);
    }

    HANDLE console_;
    std::string pending_;
};

// The handle when it is a console, else null.
HANDLE consoleHandle(DWORD which) {
    const HANDLE handle = ::GetStdHandle(which);
    DWORD mode = 0;
    // GetConsoleMode fails for a file or pipe, which is how redirection is told apart.
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !::GetConsoleMode(handle, &mode)) return nullptr;
    return handle;
}

}  // namespace

std::ostream& standardOutput() {
    // Decided once, at the first call; a handle replaced later is not noticed.
    static const HANDLE console = consoleHandle(STD_OUTPUT_HANDLE);
    if (!console) return std::cout;
    static ConsoleOutputBuffer buffer(console);
    static std::ostream stream(&buffer);
    return stream;
}

std::ostream& standardError() {
    static const HANDLE console = consoleHandle(STD_ERROR_HANDLE);
    if (!console) return std::cerr;
    static ConsoleOutputBuffer buffer(console);
    static std::ostream stream(&buffer);
    return stream;
}

#else

std::ostream& standardOutput() { return std::cout; }

std::ostream& standardError() { return std::cerr; }

#endif

}  // namespace common::platform
