#pragma once

#include "mirt/app/MirtCheckContext.h"
#include "efs1/register/Report.h"
#include "upp/register/dto/ValidationGroupDto.h"

#include <string>
#include <vector>

namespace mirt::app::service {

// Stage 3: the protocol bytes of the report and the check blocks of its validation.
class StandardUppGenerationService {
public:
    virtual ~StandardUppGenerationService() = default;
    virtual std::string generate(MirtCheckContext& context, efs1::register_::Report& report,
                                 std::vector<upp::register_::dto::ValidationGroupDto> validationGroups) = 0;
};

}  // namespace mirt::app::service
