#pragma once

#include "mirt/app/MirtCheckContext.h"
#include "validation/engine/model/Report.h"
#include "upp/register/dto/ValidationGroupDto.h"

#include <vector>

namespace mirt::app::service {

// Stage 2: validates the report and answers its check blocks, in the engine's order.
class Efs1ValidationService {
public:
    virtual ~Efs1ValidationService() = default;
    virtual std::vector<upp::register_::dto::ValidationGroupDto> validate(MirtCheckContext& context,
                                                                          validation::engine::model::Report& report) = 0;
};

}  // namespace mirt::app::service
