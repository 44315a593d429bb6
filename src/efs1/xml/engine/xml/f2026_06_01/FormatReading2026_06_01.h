#pragma once

#include "efs1/xml/engine/process/FormatReading.h"

namespace efs1::xml::engine::xml::f2026_06_01 {

// Readers and mappers of the format 2026-06-01 (those of 2026-01-01 over its own records).
const process::FormatReading& formatReading2026_06_01();

}  // namespace efs1::xml::engine::xml::f2026_06_01
