#pragma once

#include "formats/FormatReading.h"

namespace mirt::formats {

// Readers and mappers of the format 2023-04-03.
const formats::FormatReading& formatReading2023();

}  // namespace mirt::formats
