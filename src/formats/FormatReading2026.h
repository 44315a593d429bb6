#pragma once

#include "formats/FormatReading.h"

namespace mirt::formats {

// Readers and mappers of the format 2026-01-01.
const formats::FormatReading& formatReading2026();

}  // namespace mirt::formats
