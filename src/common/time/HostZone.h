#pragma once

#include <ctime>

namespace common::time {

// The instant as a calendar reading in the host's own time zone.
std::tm hostLocalTm(std::time_t instant);

// The current instant so, read from the system clock.
std::tm hostLocalNow();

}  // namespace common::time
