#pragma once

#include <vector>

#include "log/Logger.h"
#include "engine/PairValidationGroupAndResult.h"

namespace mirt::engine {

// Sorts the results of a run into their check groups.
class ValidationResultService {
public:
    ResultPairs initGroups(const std::vector<rules::framework::ValidationGroup>& groups) const;
    // A result whose group is not in the map (a rule without catalogue row) is dropped.
    void addValidationResults(const std::vector<rules::framework::ValidationResultPtr>& results,
                              ResultPairs& groups) const;

private:
    log::Logger log_{"mirt.validation.engine.process.group.ValidationResultService"};
};

}  // namespace mirt::engine
