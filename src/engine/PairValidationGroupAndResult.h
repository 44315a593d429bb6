#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/framework/ValidationResult.h"

namespace mirt::engine {

// One check group with its results in the order they were added.
struct PairValidationGroupAndResult {
    rules::framework::ValidationGroup validationGroup;
    std::vector<rules::framework::ValidationResultPtr> validationResultList;
};

// Group name to its pair, ordered by name so that the blocks come out the same every run.
using ResultPairs = std::map<std::string, PairValidationGroupAndResult>;

}  // namespace mirt::engine
