#pragma once

#include <map>
#include <string>
#include <vector>

#include "validation/core/validators/ValidationResult.h"

namespace validation::engine::process::group {

// One check group with its results in the order they were added.
struct PairValidationGroupAndResult {
    core::validators::ValidationGroup validationGroup;
    std::vector<core::validators::ValidationResultPtr> validationResultList;
};

// Group name to its pair, ordered by name so that the blocks come out the same every run.
using ResultPairs = std::map<std::string, PairValidationGroupAndResult>;

}  // namespace validation::engine::process::group
