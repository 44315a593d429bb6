/*
 * Generates the protocol of a validated report through uppProcessService_ and logs the sizes of
 * the report's lists beside the size of the result.
 */
#include "mirt/app/service/StandardUppGenerationServiceImpl.h"

#include "common/logging/Logger.h"

namespace mirt::app::service {

namespace {
const common::logging::Logger kLog{"mirt.app.service.StandardUppGenerationService"};
}

std::string StandardUppGenerationServiceImpl::generate(
    MirtCheckContext& context, efs1::register_::Report& report,
    std::vector<upp::register_::dto::ValidationGroupDto> validationGroups) {
    // The groups are moved into the call, so validationGroups must not be read after it.
    std::string protocol =
        uppProcessService_.generateUpp(&report, std::move(validationGroups), context.getInputFileName());
    // An absent metaDataList is logged as 0, the same as an empty one.
    kLog.info("Этап 3/3. УПП сформирован: personsCount={}, ossCount={}, dsvCount={}, dnpBasisCount={}, "
              "metadataCount={}, uppSizeBytes={}, длительностьMs={}",
              report.persons.size(), report.ossList.size(), report.dsvList.size(), report.dnpBasisList.size(),
              report.metaDataList ? report.metaDataList->size() : std::size_t{0}, protocol.size(), context.getStageDurationMs());
    return protocol;
}

}  // namespace mirt::app::service
