/*
 * Runs stage 2: passes the report to the validation engine, logs the outcome and returns the check
 * blocks.
 */
#include "mirt/app/service/Efs1ValidationServiceImpl.h"

#include "common/logging/Logger.h"
#include "mirt/app/service/LogValue.h"

namespace mirt::app::service {

namespace {
const common::logging::Logger kLog{"mirt.app.service.Efs1ValidationService"};
}

std::vector<upp::register_::dto::ValidationGroupDto> Efs1ValidationServiceImpl::validate(
    MirtCheckContext& context, efs1::register_::Report& report) {
    kLog.info("Этап 2/3. Начата валидация документа: processId={}, efs1Id={}", shown(report.processId),
              shown(report.efs1Id));
    ::validation::engine::process::Efs1ValidationRunRequest request;
    // The id comes from the report, not the context; the request's other fields keep their
    // defaults.
    request.processId = report.processId;
    auto result = efs1ValidationEngine_.validate(report, request);
    // Only the groups are moved out; processId and completed are still read below. completed is
    // just logged, and the groups are returned whatever its value.
    std::vector<upp::register_::dto::ValidationGroupDto> groups = std::move(result.validationGroups);
    kLog.info("Этап 2/3. Валидация завершена: processId={}, completed={}, validationGroupsCount={}, длительностьMs={}",
              shown(result.processId), result.completed, groups.size(), context.getStageDurationMs());
    context.startNextStage();
    return groups;
}

}  // namespace mirt::app::service
