#pragma once

#include "validation/core/port/integration/AdditionalDataRequest.h"

#include <memory>
#include <vector>

namespace validation::engine::port::integration {

// How validation asks for outside data.
class Efs1ValidationIntegrationPort {
public:
    using Requests = std::vector<std::shared_ptr<const AdditionalDataRequest>>;
    using Responses = std::vector<std::shared_ptr<const AdditionalDataResponse>>;

    virtual ~Efs1ValidationIntegrationPort() = default;
    // requests may be null (absent).
    virtual Responses getAdditionalData(const Requests* requests) const = 0;
};

}  // namespace validation::engine::port::integration
