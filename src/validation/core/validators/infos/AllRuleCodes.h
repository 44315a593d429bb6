#pragma once

#include <vector>

#include "validation/core/validators/infos/ValidationTypeInfo.h"

namespace validation::core::validators::infos {

// Every constant of the eleven rule-code enumerations, enumeration by enumeration.
std::vector<const ValidationTypeInfo*> allRuleCodes();

}  // namespace validation::core::validators::infos
