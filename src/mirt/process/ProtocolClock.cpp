/*
 * Supplies the current time with the host's zone offset, and random version 4 UUIDs. The two
 * functions are independent; only randomUuid keeps state between calls, one engine shared by all
 * threads.
 */
#include "mirt/process/ProtocolClock.h"

#include "common/time/HostZone.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <random>

namespace mirt::process {

common::time::OffsetDateTime systemNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto ms = floor<milliseconds>(now).time_since_epoch().count();
    // Rounds down before 1970 too, so millis stays within 0 to 999: ms = -1 gives seconds -1 and
    // millis 999, where plain division would give 0 and -1.
    std::int64_t seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    const auto millis = static_cast<std::int32_t>(ms - seconds * 1000);
#ifdef _WIN32
    // no tm_gmtoff here: the offset is the local wall time read as UTC minus the instant
    const std::tm local = common::time::hostLocalTm(static_cast<std::time_t>(seconds));
    const sys_days localDay{year{local.tm_year + 1900} / month{unsigned(local.tm_mon + 1)} / day{unsigned(local.tm_mday)}};
    const std::int64_t localSeconds = std::int64_t{localDay.time_since_epoch().count()} * 86400 +
                                      local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    const auto offset = static_cast<std::int32_t>(localSeconds - seconds);
#else
    const std::tm local = common::time::hostLocalTm(static_cast<std::time_t>(seconds));
    const auto offset = static_cast<std::int32_t>(local.tm_gmtoff);
#endif
    // The offset is added first because the date-time holds local wall time, not UTC.
    return {.dateTime = common::time::LocalDateTime::ofEpochSecond(seconds + offset, millis * 1'000'000),
            .offsetSeconds = offset};
}

std::string randomUuid() {
    static std::mutex mutex;
    static std::mt19937_64 engine{std::random_device{}()};
    std::uint64_t hi, lo;
    {
        // The engine is not thread-safe, so both draws happen under the lock; formatting needs
        // only the local copies.
        std::lock_guard lock(mutex);
        hi = engine();
        lo = engine();
    }
    hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 10
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    // Four bits per digit from the top: dashes after 8 and 12 digits here, and after 4 digits of
    // the low half, give the 8-4-4-4-12 form of 36 characters.
    for (int i = 60; i >= 0; i -= 4) {
        out += hex[(hi >> i) & 0xF];
        if (i == 32 || i == 16) out += '-';
    }
    out += '-';
    for (int i = 60; i >= 0; i -= 4) {
        out += hex[(lo >> i) & 0xF];
        if (i == 48) out += '-';
    }
    return out;
}

}  // namespace mirt::process
