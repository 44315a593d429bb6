#pragma once

#include "efs1/xml/engine/process/FormatReading.h"

namespace efs1::xml::engine::xml::f2023 {

// Readers and mappers of the format 2023-04-03.
const process::FormatReading& formatReading2023();

}  // namespace efs1::xml::engine::xml::f2023
