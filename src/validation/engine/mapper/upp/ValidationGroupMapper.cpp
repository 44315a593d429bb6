/*
 * Flattens one check group into the block for the protocol, walking its results and, inside each,
 * its errors. Every result yields one entry in the same order, including results without errors,
 * and each entry carries the same uppId as the group.
 */
#include "validation/engine/mapper/upp/ValidationGroupMapper.h"

namespace validation::engine::mapper::upp {

namespace dto = ::upp::register_::dto;

dto::ValidationGroupDto ValidationGroupMapper::toValidationGroup(const process::group::PairValidationGroupAndResult& pair,
                                                                 std::int64_t uppId) const {
    std::vector<dto::ValidationResultDto> results;
    results.reserve(pair.validationResultList.size());
    for (const auto& r : pair.validationResultList) {
        std::vector<dto::ValidationErrorDto> errors;
        // An absent error list and an empty one both end as an empty vector.
        if (r->errors) {
            errors.reserve(r->errors->size());
            for (const auto& e : *r->errors) {
                dto::ValidationErrorDto d;
                // Without metadata the line number and path keep their initial values, and the
                // error is still passed on.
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
        dto::ValidationResultDto v;
        v.uppId = uppId;
        v.validationCode = r->info.verificationCode;
        v.description = r->info.condition;
        // Has to be read before errors is moved away below. With an info code of 30, a result with
        // two errors reports 30 and one with none reports 0.
        v.resultCode = errors.empty() ? 0 : r->info.resultCode;
        v.validationErrors = std::move(errors);
        results.push_back(std::move(v));
    }
    return dto::ValidationGroupDto::builder()
        .uppId(uppId)
        .name(pair.validationGroup.name)
        .validationResults(std::move(results))
        .build();
}

}  // namespace validation::engine::mapper::upp
