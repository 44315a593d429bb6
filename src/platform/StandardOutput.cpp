/*
 * Adapts UTF-8 text to where the Windows standard streams lead, and hands out std::cout and
 * std::cerr unchanged elsewhere. On a console, text gathers until a flush converts it to UTF-16;
 * otherwise it goes straight to the wrapped byte buffer with line ends widened. Neither buffer
 * sets a put area, so each write reaches overflow or xsputn directly.
 */
#include "platform/StandardOutput.h"

#include "values/Utf16.h"

#include <algorithm>
#include <cstring>
#include <iostream>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace mirt::platform {

Utf16OutputBuffer::int_type Utf16OutputBuffer::overflow(int_type c) {
    // An eof argument carries no character; not_eof then still reports success.
    if (!traits_type::eq_int_type(c, traits_type::eof())) pending_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
}

std::streamsize Utf16OutputBuffer::xsputn(const char* s, std::streamsize n) {
    pending_.append(s, static_cast<std::size_t>(n));
    return n;
}

int Utf16OutputBuffer::sync() {
    // a character the flush cuts short waits for the rest of its bytes
    const std::size_t end = values::cutBeforeCharacter(pending_, pending_.size());
    if (end == 0) return 0;
    write_(values::utf8ToUtf16(std::string_view(pending_).substr(0, end)));
    // Only the converted part goes: after "a" and the byte D0, the D0 stays and joins a following
    // 96 as one letter.
    pending_.erase(0, end);
    return 0;
}

CrLfOutputBuffer::int_type CrLfOutputBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    // The flag outlives the call, so a "\r" ending one write and a "\n" starting the next still
    // make one line end.
    if (ch == '\n' && !afterCr_) {
        if (traits_type::eq_int_type(target_.sputc('\r'), traits_type::eof())) return traits_type::eof();
        // Set before the line feed is sent: if that fails, a retry adds no second "\r".
        afterCr_ = true;
    }
    if (traits_type::eq_int_type(target_.sputc(ch), traits_type::eof())) return traits_type::eof();
    afterCr_ = ch == '\r';
    return c;
}

std::streamsize CrLfOutputBuffer::xsputn(const char* s, std::streamsize n) {
    std::streamsize done = 0;
    while (done < n) {
        const char* const from = s + done;
        const auto* const lf = static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(n - done)));
        const std::streamsize run = lf ? lf - from : n - done;
        if (run > 0) {
            const std::streamsize put = target_.sputn(from, run);
            // Judged by the last byte the target accepted, which after a short write is not the
            // end of the run.
            if (put > 0) afterCr_ = from[put - 1] == '\r';
            done += put;
            if (put < run) break;
        }
        if (!lf) break;
        if (traits_type::eq_int_type(overflow('\n'), traits_type::eof())) break;
        // Counts the caller's characters, not the added "\r": "a\nb" returns 3 while the target
        // receives 4.
        ++done;
    }
    return done;
}

int CrLfOutputBuffer::sync() { return target_.pubsync(); }

#ifdef _WIN32

namespace {

// The handle when it is a console, else null.
HANDLE consoleHandle(DWORD which) {
    const HANDLE handle = ::GetStdHandle(which);
    DWORD mode = 0;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !::GetConsoleMode(handle, &mode)) return nullptr;
    return handle;
}

std::function<void(std::u16string_view)> consoleWriter(HANDLE console) {
    return [console](std::u16string_view text) {
        // Long text goes out in pieces: 20000 units as 8192, 8192 and 3616.
        for (std::size_t offset = 0; offset < text.size(); offset += 8192) {
            const DWORD count = static_cast<DWORD>(std::min<std::size_t>(8192, text.size() - offset));
            DWORD written = 0;
            ::WriteConsoleW(console, reinterpret_cast<const wchar_t*>(text.data() + offset), count, &written, nullptr);
        }
    };
}

// A stream of UTF-16 text on a console; elsewhere one of bytes whose lines end in CR LF (the
// standard streams are binary, useBinaryStandardStreams, so that "\n" stays one byte there).
class StandardText {
public:
    StandardText(DWORD which, std::streambuf& bytes)
        : console_(consoleHandle(which)), lines_(bytes), utf16_(consoleWriter(console_)), stream_(buffer()) {}
    std::ostream& stream() { return stream_; }

private:
    std::streambuf* buffer() { return console_ ? static_cast<std::streambuf*>(&utf16_) : &lines_; }

    // Declaration order matters: the writer and the choice of buffer read console_, and stream_
    // comes last because it points to one of the buffers.
    HANDLE console_;
    CrLfOutputBuffer lines_;
    Utf16OutputBuffer utf16_;
    std::ostream stream_;
};

}  // namespace

std::ostream& standardOutput() {
    // Console or not is settled at the first call and kept for the rest of the run.
    static StandardText text(STD_OUTPUT_HANDLE, *std::cout.rdbuf());
    return text.stream();
}

std::ostream& standardError() {
    // Unlike std::cerr, this stream does not flush after each output, so console text needs an
    // explicit flush.
    static StandardText text(STD_ERROR_HANDLE, *std::cerr.rdbuf());
    return text.stream();
}

#else

std::ostream& standardOutput() { return std::cout; }

std::ostream& standardError() { return std::cerr; }

#endif

}  // namespace mirt::platform
