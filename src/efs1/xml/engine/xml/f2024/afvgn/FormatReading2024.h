#pragma once

#include "efs1/xml/engine/process/FormatReading.h"

namespace efs1::xml::engine::xml::f2024::afvgn {

// Readers and mappers of the format 2024-01-01, variant AF-VGN (root "ЭДКДЛ").
const process::FormatReading& formatReading2024();

}  // namespace efs1::xml::engine::xml::f2024::afvgn
