#pragma once

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "rules/framework/ValidationResult.h"

namespace mirt::rules::framework {

// The result holder of a run: one result per verification code with the errors of
// every result of that code merged into it, and the groups of the kept results.
// Results are kept in order of first appearance, so the holder is deterministic.
struct UPPEfs1 {
    std::vector<ValidationGroup> validationGroups;  // distinct by name, first-seen order
    std::vector<ValidationResultPtr> validationResults;

    static UPPEfs1 build(const std::vector<ValidationResultPtr>& results);
};

}  // namespace mirt::rules::framework
