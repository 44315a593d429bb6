#pragma once

#include "efs1/xml/engine/process/FormatReading.h"

namespace efs1::xml::engine::xml::f2024::af2 {

// Readers and mappers of the format 2024-01-01, variant AF-2 (root "ЭДЗМТ").
const process::FormatReading& formatReading2024Af2();

}  // namespace efs1::xml::engine::xml::f2024::af2
