#pragma once

#include "efs1/xml/engine/process/FormatReading.h"

namespace efs1::xml::engine::xml::f2026 {

// Readers and mappers of the format 2026-01-01.
const process::FormatReading& formatReading2026();

}  // namespace efs1::xml::engine::xml::f2026
