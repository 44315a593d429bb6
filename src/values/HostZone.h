#pragma once

#include "values/DateTime.h"

#include <ctime>

namespace mirt::values {

// The instant as a calendar reading in the host's own time zone.
std::tm hostLocalTm(std::time_t instant);

// Today's date in the host's own time zone, from the system clock.
LocalDate hostToday();

}  // namespace mirt::values
