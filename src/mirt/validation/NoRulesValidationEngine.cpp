/*
 * Stands in for the validation stage by logging a warning and returning an outcome that echoes the
 * request's processId.
 */
#include "mirt/validation/NoRulesValidationEngine.h"

#include "common/logging/Logger.h"

namespace mirt::validation {

namespace {
const common::logging::Logger kLog{"mirt.validation.NoRulesValidationEngine"};
}

app::port::ValidationRunOutcome NoRulesValidationEngine::validate(const app::port::ValidationRunRequest& request) {
    kLog.warn("Правила проверки не подключены: проверки содержимого отчёта не выполнялись: processId={}",
              request.processId.value_or("null"));
    // The groups are absent, not an empty list; UppProcessService::generateUpp counts absent as
    // empty.
    return {.processId = request.processId, .completed = false, .validationGroups = std::nullopt};
}

}  // namespace mirt::validation
