/*
 * Turns what is typed at a Windows console into a UTF-8 byte stream, and leaves redirected input
 * to std::cin. The stream calls underflow when its bytes run out; that pulls UTF-16 pieces through
 * the reader lambda until one yields bytes. Only one thread should read, since the buffer is a
 * shared static.
 */
#include "platform/StandardInput.h"

#include "values/Utf16.h"

#include <iostream>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace mirt::platform {

Utf16InputBuffer::int_type Utf16InputBuffer::underflow() {
    // A loop, because a piece holding only "\r" or half a surrogate pair yields no byte to return.
    while (gptr() == egptr()) {
        if (ended_) return traits_type::eof();
        std::u16string units = pending_ + read_();
        pending_.clear();
        if (units.empty() || units.front() == u'\x1A') {
            ended_ = true;
            return traits_type::eof();
        }
        // A piece ending in D83D keeps it back; when the next starts with DE00, both convert
        // together as U+1F600.
        if (units.back() >= 0xD800 && units.back() <= 0xDBFF) {
            pending_ = units.back();
            units.pop_back();
        }
        bytes_.clear();
        for (char c : values::utf16ToUtf8(units))
            if (c != '\r') bytes_ += c;
        // Set anew on each refill: appending may have moved the storage.
        setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
    }
    return traits_type::to_int_type(*gptr());
}

std::istream& standardInput() {
#ifdef _WIN32
    const HANDLE handle = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode)) {
        // Declared before the stream that points to it, so it is destroyed after it.
        static Utf16InputBuffer buffer([handle] {
            wchar_t units[4096];
            DWORD read = 0;
            // Ctrl+C ends a read with nothing, which is no end of the input: the interrupt ends the run
            for (;;) {
                ::SetLastError(ERROR_SUCCESS);
                const bool ok = ::ReadConsoleW(handle, units, 4096, &read, nullptr);
                if (::GetLastError() == ERROR_OPERATION_ABORTED && (!ok || read == 0)) continue;
                if (!ok) return std::u16string();
                break;
            }
            return std::u16string(reinterpret_cast<const char16_t*>(units), read);
        });
        static std::istream stream(&buffer);
        return stream;
    }
#endif
    return std::cin;
}

}  // namespace mirt::platform
