#pragma once

#include <cstdint>

namespace mirt::platform {

// The wall clock in milliseconds since the epoch as the system keeps it between its ticks
// (a few milliseconds on Linux, about 16 on Windows): a memory read, where the precise
// clock costs a time-counter read and scaling. For timing that only looks at seconds.
std::int64_t coarseWallClockMs();

}  // namespace mirt::platform
