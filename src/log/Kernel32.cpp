/*
 * Wraps the Windows console calls behind ConsoleApi and names the operating system; other builds
 * get a null pointer, so callers check it before use.
 */
#include "log/Kernel32.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace mirt::log {

#ifdef _WIN32

namespace {

class Kernel32 final : public ConsoleApi {
public:
    Handle getStdHandle(std::int32_t which) override {
        return reinterpret_cast<Handle>(::GetStdHandle(static_cast<DWORD>(which)));
    }

    bool getConsoleMode(Handle handle, std::uint32_t& mode) override {
        DWORD value = 0;
        const BOOL ok = ::GetConsoleMode(reinterpret_cast<HANDLE>(handle), &value);
        // Assigned on failure too, so only the returned bool tells whether the mode counts.
        mode = value;
        return ok != FALSE;
    }

    bool writeConsoleW(Handle handle, const char16_t* units, std::uint32_t count, std::uint32_t& written) override {
        // The cast below needs units of equal size; count is in UTF-16 units, not bytes, so a
        // surrogate pair counts as 2.
        static_assert(sizeof(wchar_t) == sizeof(char16_t));
        DWORD done = 0;
        const BOOL ok = ::WriteConsoleW(reinterpret_cast<HANDLE>(handle), reinterpret_cast<const wchar_t*>(units),
                                        count, &done, nullptr);
        written = done;
        return ok != FALSE;
    }
};

}  // namespace

std::shared_ptr<ConsoleApi> kernel32() {
    // Built once, on the first call, even when threads race; later calls share it.
    static const std::shared_ptr<ConsoleApi> instance = std::make_shared<Kernel32>();
    return instance;
}

std::string_view operatingSystemName() { return "Windows"; }

#else

std::shared_ptr<ConsoleApi> kernel32() { return nullptr; }

std::string_view operatingSystemName() {
#if defined(__APPLE__)
    return "Mac OS X";
#else
    return "Linux";
#endif
}

#endif

}  // namespace mirt::log
