#pragma once

#include "efs1/xml/engine/process/FormatReading.h"

namespace efs1::xml::engine::xml::f2022 {

// Readers and mappers of the format 2022-09-22 (root "ЭДЗМТ").
const process::FormatReading& formatReading2022();

}  // namespace efs1::xml::engine::xml::f2022
