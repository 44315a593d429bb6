#pragma once

#include "mirt/app/service/StandardUppGenerationService.h"
#include "mirt/process/UppProcessService.h"

namespace mirt::app::service {

// Stage 3: the protocol of the report and the check blocks validation answered for it.
class StandardUppGenerationServiceImpl final : public StandardUppGenerationService {
public:
    explicit StandardUppGenerationServiceImpl(const process::UppProcessService& uppProcessService)
        : uppProcessService_(uppProcessService) {}

    std::string generate(MirtCheckContext& context, efs1::register_::Report& report,
                         std::vector<upp::register_::dto::ValidationGroupDto> validationGroups) override;

private:
    const process::UppProcessService& uppProcessService_;
};

}  // namespace mirt::app::service
