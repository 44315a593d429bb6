#include "values/HostZone.h"

#include <chrono>

namespace mirt::values {

namespace {

// The last reading of the calling thread. The C library's conversion takes a process-wide lock
// (glibc's zone lock, the CRT's on Windows): the rules ask for the current date thousands of
// times from every worker of the pool, nearly always within the same second.
struct LastReading {
    std::time_t instant;
    std::tm tm;
    bool known;
};
constinit thread_local LastReading last{};

}  // namespace

std::tm hostLocalTm(std::time_t instant) {
    if (last.known && last.instant == instant) return last.tm;
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &instant);
#else
    localtime_r(&instant, &tm);
#endif
    last = {instant, tm, true};
    return tm;
}

LocalDate hostToday() {
    // Not time(): the Windows C runtime under Wine asks for the time zone on every call to it,
    // behind a process-wide lock, and the rules ask for today's date from every worker.
    const std::tm local = hostLocalTm(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
    return makeDate(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                    static_cast<unsigned>(local.tm_mday));
}

}  // namespace mirt::values
