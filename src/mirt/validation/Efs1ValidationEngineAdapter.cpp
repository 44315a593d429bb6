#include "mirt/validation/Efs1ValidationEngineAdapter.h"

#include "common/logging/Logger.h"

namespace mirt::validation {

namespace {
const common::logging::Logger kLog{"mirt.validation.Efs1ValidationEngineAdapter"};
}

app::port::ValidationRunOutcome Efs1ValidationEngineAdapter::validate(const app::port::ValidationRunRequest& request) {
    if (!rulesAssembled_)
        kLog.warn("Правила проверки не подключены: проверки содержимого отчёта не выполнялись: processId={}",
                  request.processId.value_or("null"));
    ::validation::engine::process::Efs1ValidationRunRequest run;
    run.processId = request.processId;
    run.efs1Id = request.efs1Id;
    run.validationDocumentId = request.validationDocumentId;
    run.attemptNumberQv = request.attemptNumberQv;
    run.policyholderError = request.policyholderError;
    auto result = engine_.validate(run);
    return {.processId = std::move(result.processId),
            .completed = result.completed,
            .validationGroups = std::move(result.validationGroups)};
}

}  // namespace mirt::validation
