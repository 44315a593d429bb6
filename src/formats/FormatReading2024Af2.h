#pragma once

#include "formats/FormatReading.h"

namespace mirt::formats {

// Readers and mappers of the format 2024-01-01, variant AF-2 (root "ЭДЗМТ").
const formats::FormatReading& formatReading2024Af2();

}  // namespace mirt::formats
