/*
 * Builds the map of named groups, then files each result under its group's name. The groups must
 * come first, since filing never creates one.
 */
#include "engine/ValidationResultService.h"

namespace mirt::engine {

ResultPairs ValidationResultService::initGroups(const std::vector<rules::framework::ValidationGroup>& groups) const {
    ResultPairs map;
    for (const auto& g : groups) {
        if (!g.name) continue;
        // A repeated name overwrites the earlier entry, so the last group with that name stays.
        map[*g.name] = PairValidationGroupAndResult{g, {}};
    }
    std::string names = "[";
    bool first = true;
    for (const auto& [name, pair] : map) {
        if (!first) names += ", ";
        names += name;
        first = false;
    }
    names += "]";
    log_.info("Группы проверок для ЕФС-1: {}", names);
    return map;
}

void ValidationResultService::addValidationResults(const std::vector<rules::framework::ValidationResultPtr>& results,
                                                   ResultPairs& groups) const {
    for (const auto& r : results) {
        // Results without a group or group name are skipped; the others are appended in the order
        // given, sharing the result object.
        if (!r->info.group || !r->info.group->name) continue;
        auto it = groups.find(*r->info.group->name);
        if (it != groups.end()) it->second.validationResultList.push_back(r);
    }
}

}  // namespace mirt::engine
