#pragma once

#include "values/DateTime.h"

#include <functional>
#include <string>

namespace mirt::protocol {

// Sources of the protocol's times and identifiers; tests freeze them.
using ProtocolClock = std::function<values::OffsetDateTime()>;
using ProtocolIdSource = std::function<std::string()>;

// The current time at the machine's offset from UTC, milliseconds kept.
values::OffsetDateTime systemNow();
// A random (version 4) UUID, 36 lower-case characters.
std::string randomUuid();

}  // namespace mirt::protocol
