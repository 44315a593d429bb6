#pragma once

#include <vector>

#include "common/logging/Logger.h"
#include "validation/engine/process/group/PairValidationGroupAndResult.h"

namespace validation::engine::process::group {

// Sorts the results of a run into their check groups.
class ValidationResultService {
public:
    ResultPairs initGroups(const std::vector<core::validators::ValidationGroup>& groups) const;
    // A result whose group is not in the map (a rule without catalogue row) is dropped.
    void addValidationResults(const std::vector<core::validators::ValidationResultPtr>& results,
                              ResultPairs& groups) const;

private:
    common::logging::Logger log_{"mirt.validation.engine.process.group.ValidationResultService"};
};

}  // namespace validation::engine::process::group
