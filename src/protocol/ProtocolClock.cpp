#include "protocol/ProtocolClock.h"

#include "platform/SystemRandom.h"
#include "values/HostZone.h"

#include <chrono>
#include <ctime>

#include <boost/uuid/uuid.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace mirt::protocol {

values::OffsetDateTime systemNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto ms = floor<milliseconds>(now).time_since_epoch().count();
    std::int64_t seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    const auto millis = static_cast<std::int32_t>(ms - seconds * 1000);
#ifdef _WIN32
    // no tm_gmtoff here: the offset is the local wall time read as UTC minus the instant
    const std::tm local = values::hostLocalTm(static_cast<std::time_t>(seconds));
    const sys_days localDay{year{local.tm_year + 1900} / month{unsigned(local.tm_mon + 1)} /
                            day{unsigned(local.tm_mday)}};
    const std::int64_t localSeconds = std::int64_t{localDay.time_since_epoch().count()} * 86400 + local.tm_hour * 3600 +
                                      local.tm_min * 60 + local.tm_sec;
    const auto offset = static_cast<std::int32_t>(localSeconds - seconds);
#else
    const std::tm local = values::hostLocalTm(static_cast<std::time_t>(seconds));
    const auto offset = static_cast<std::int32_t>(local.tm_gmtoff);
#endif
    return {.dateTime = values::LocalDateTime::ofEpochSecond(seconds + offset, millis * 1'000'000),
            .offsetSeconds = offset};
}

std::string randomUuid() {
    // a version 4 id of the system's random bytes (platform::systemRandomBytes: the source of the
    // process's hash key too)
    boost::uuids::uuid id;
    platform::systemRandomBytes({id.data, sizeof id.data});
    id.data[6] = static_cast<std::uint8_t>((id.data[6] & 0x0F) | 0x40);
    id.data[8] = static_cast<std::uint8_t>((id.data[8] & 0x3F) | 0x80);
    return boost::uuids::to_string(id);
}

}  // namespace mirt::protocol
