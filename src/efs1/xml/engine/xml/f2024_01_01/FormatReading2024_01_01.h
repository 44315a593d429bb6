#pragma once

#include "efs1/xml/engine/process/FormatReading.h"

namespace efs1::xml::engine::xml::f2024_01_01 {

// Readers and mappers of the format 2024-01-01, variant AF-VGN (root "ЭДКДЛ").
const process::FormatReading& formatReading2024_01_01();

}  // namespace efs1::xml::engine::xml::f2024_01_01
