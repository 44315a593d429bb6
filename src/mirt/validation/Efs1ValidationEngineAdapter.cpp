/*
 * Translates between the application port and the validation engine: the request's fields are
 * copied into the engine's own request, the engine runs once, and its result is repacked as the
 * port's outcome. Nothing is caught here, so an engine exception reaches the caller.
 */
#include "mirt/validation/Efs1ValidationEngineAdapter.h"

#include "common/logging/Logger.h"

#include <iterator>

namespace mirt::validation {

namespace {
const common::logging::Logger kLog{"mirt.validation.Efs1ValidationEngineAdapter"};
}

app::port::ValidationRunOutcome Efs1ValidationEngineAdapter::validate(const app::port::ValidationRunRequest& request) {
    ::validation::engine::process::Efs1ValidationRunRequest run;
    run.processId = request.processId;
    run.efs1Id = request.efs1Id;
    run.validationDocumentId = request.validationDocumentId;
    run.attemptNumberQv = request.attemptNumberQv;
    run.policyholderError = request.policyholderError;
    // Not const, so that the processId and the check blocks can be moved out below.
    auto result = engine_.validate(run);
    return {.processId = std::move(result.processId),
            .completed = result.completed,
            .validationGroups = std::move(result.validationGroups)};
}

}  // namespace mirt::validation
