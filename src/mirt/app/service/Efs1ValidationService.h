#pragma once

#include "mirt/app/MirtCheckContext.h"

namespace mirt::app::service {

// Stage 2: validates the stored report and stores its check blocks.
class Efs1ValidationService {
public:
    virtual ~Efs1ValidationService() = default;
    virtual void validate(MirtCheckContext& context) = 0;
};

}  // namespace mirt::app::service
