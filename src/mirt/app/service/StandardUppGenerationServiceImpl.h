#pragma once

#include "mirt/app/service/StandardUppGenerationService.h"
#include "mirt/offline/ReportInMemoryStorage.h"
#include "mirt/process/UppProcessService.h"

namespace mirt::app::service {

// Stage 3: the protocol of the stored report and the check blocks validation answered for it.
class StandardUppGenerationServiceImpl final : public StandardUppGenerationService {
public:
    StandardUppGenerationServiceImpl(offline::ReportInMemoryStorage& reportInMemoryStorage,
                                     const process::UppProcessService& uppProcessService)
        : reportInMemoryStorage_(reportInMemoryStorage), uppProcessService_(uppProcessService) {}

    std::string generate(MirtCheckContext& context,
                         std::vector<upp::register_::dto::ValidationGroupDto> validationGroups) override;

private:
    offline::ReportInMemoryStorage& reportInMemoryStorage_;
    const process::UppProcessService& uppProcessService_;
};

}  // namespace mirt::app::service
