#pragma once

#include "efs1/xml/engine/process/FormatReading.h"

namespace efs1::xml::engine::xml::f2023_04_03 {

// Readers and mappers of the format 2023-04-03.
const process::FormatReading& formatReading2023_04_03();

}  // namespace efs1::xml::engine::xml::f2023_04_03
