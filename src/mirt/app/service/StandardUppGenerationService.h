#pragma once

#include "mirt/app/MirtCheckContext.h"

#include <string>

namespace mirt::app::service {

// Stage 3: the protocol bytes of the stored, validated report.
class StandardUppGenerationService {
public:
    virtual ~StandardUppGenerationService() = default;
    virtual std::string generate(MirtCheckContext& context) = 0;
};

}  // namespace mirt::app::service
