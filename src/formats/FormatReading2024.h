#pragma once

#include "formats/FormatReading.h"

namespace mirt::formats {

// Readers and mappers of the format 2024-01-01, variant AF-VGN (root "ЭДКДЛ").
const formats::FormatReading& formatReading2024();

}  // namespace mirt::formats
