#pragma once

#include "formats/FormatReading.h"

namespace mirt::formats {

// Readers and mappers of the format 2022-09-22 (root "ЭДЗМТ").
const formats::FormatReading& formatReading2022();

}  // namespace mirt::formats
