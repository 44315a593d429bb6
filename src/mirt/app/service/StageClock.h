#pragma once

#include "mirt/process/ProtocolClock.h"

namespace mirt::app::service {

// The date-time source of the stages (the current time at the machine's offset); tests freeze it.
using StageClock = process::ProtocolClock;

}  // namespace mirt::app::service
