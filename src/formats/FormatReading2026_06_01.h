#pragma once

#include "formats/FormatReading.h"

namespace mirt::formats {

// Readers and mappers of the format 2026-06-01 (those of 2026-01-01 over its own records).
const formats::FormatReading& formatReading2026_06_01();

}  // namespace mirt::formats
