#pragma once

#include "mirt/app/MirtCheckContext.h"
#include "efs1/register/Report.h"
#include "upp/register/dto/ValidationGroupDto.h"

#include <vector>

namespace mirt::app::service {

// Stage 2: validates the report and answers its check blocks, in the engine's order.
class Efs1ValidationService {
public:
    virtual ~Efs1ValidationService() = default;
    virtual std::vector<upp::register_::dto::ValidationGroupDto> validate(MirtCheckContext& context,
                                                                          efs1::register_::Report& report) = 0;
};

}  // namespace mirt::app::service
