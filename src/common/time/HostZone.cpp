/*
 * Converts an instant through each platform's reentrant function, whose argument orders differ.
 */
#include "common/time/HostZone.h"

namespace common::time {

std::tm hostLocalTm(std::time_t instant) {
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &instant);
#else
    localtime_r(&instant, &tm);
#endif
    return tm;
}

}  // namespace common::time
