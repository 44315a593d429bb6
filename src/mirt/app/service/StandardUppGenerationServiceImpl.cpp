#include "mirt/app/service/StandardUppGenerationServiceImpl.h"

#include "common/logging/Logger.h"

namespace mirt::app::service {

namespace {
const common::logging::Logger kLog{"mirt.app.service.StandardUppGenerationService"};
}

std::string StandardUppGenerationServiceImpl::generate(
    MirtCheckContext& context, std::vector<upp::register_::dto::ValidationGroupDto> validationGroups) {
    // Without a report the assembly itself fails ("Нет данных EFS-1 для формирования УПП").
    const auto report = reportInMemoryStorage_.getCurrentReport();
    std::string protocol = uppProcessService_.generateUpp(&reportInMemoryStorage_, std::move(validationGroups),
                                                          context.getInputFileName());
    kLog.info("Этап 3/3. УПП сформирован: personsCount={}, ossCount={}, dsvCount={}, dnpBasisCount={}, "
              "metadataCount={}, uppSizeBytes={}, длительностьMs={}",
              report->persons.size(), report->ossList.size(), report->dsvList.size(), report->dnpBasisList.size(),
              report->metaDataList.size(), protocol.size(), context.getStageDurationMs());
    return protocol;
}

}  // namespace mirt::app::service
