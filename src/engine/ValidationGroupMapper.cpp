/*
 * Flattens one group and its shared rule results into plain output records, keeping the order of
 * results and of the errors within each. The same uppId is stamped on the group and on every
 * result.
 */
#include "engine/ValidationGroupMapper.h"

namespace mirt::engine {

results::ValidationGroupDto ValidationGroupMapper::toValidationGroup(const engine::PairValidationGroupAndResult& pair,
                                                                     std::int64_t uppId) const {
    std::vector<results::ValidationResultDto> results;
    results.reserve(pair.validationResultList.size());
    for (const auto& r : pair.validationResultList) {
        std::vector<results::ValidationErrorDto> errors;
        // The error list may be absent, which is treated like an empty one.
        if (r->errors) {
            errors.reserve(r->errors->size());
            for (const auto& e : *r->errors) {
                results::ValidationErrorDto d;
                // An error whose object has no position data keeps the default line and path.
                if (const auto& meta = e.validationObject.meta) {
                    d.lineNumber = meta->getLine();
                    d.path = meta->getPath();
                }
                d.expectedValue = e.expectedValue;
                d.objectName = e.objectName;
                d.objectValue = e.objectValue;
                d.personId = e.personId;
                errors.push_back(std::move(d));
            }
        }
        results::ValidationResultDto v;
        v.uppId = uppId;
        v.validationCode = r->info.verificationCode;
        v.description = r->info.condition;
        // The rule's own code is reported only if it produced errors, otherwise 0. This must be
        // read before the list is moved away below.
        v.resultCode = errors.empty() ? 0 : r->info.resultCode;
        v.validationErrors = std::move(errors);
        results.push_back(std::move(v));
    }
    return results::ValidationGroupDto::builder()
        .uppId(uppId)
        .name(pair.validationGroup.name)
        .validationResults(std::move(results))
        .build();
}

}  // namespace mirt::engine
