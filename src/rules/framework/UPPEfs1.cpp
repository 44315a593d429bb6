/*
 * Merges a run's results into one per verification code in a first pass, then collects the
 * distinct groups of the kept results in a second.
 */
#include "rules/framework/UPPEfs1.h"

#include <unordered_map>

namespace mirt::rules::framework {

UPPEfs1 UPPEfs1::build(const std::vector<ValidationResultPtr>& results) {
    UPPEfs1 upp;
    std::unordered_map<std::string, ValidationResultPtr> byCode;
    for (const auto& r : results) {
        const std::string key = r->info.verificationCode.value_or(std::string{});
        auto [it, inserted] = byCode.try_emplace(key, r);
        if (inserted) {
            upp.validationResults.push_back(r);
        } else if (r->isError()) {
            // The kept result is changed in place, through the pointer the caller's list also
            // holds: its errors grow by those of r.
            it->second->addErrors(*r->errors);
        }
    }
    for (const auto& r : upp.validationResults) {
        if (!r->info.group) continue;
        bool seen = false;
        for (const auto& g : upp.validationGroups) seen = seen || g == *r->info.group;
        if (!seen) upp.validationGroups.push_back(*r->info.group);
    }
    return upp;
}

}  // namespace mirt::rules::framework
