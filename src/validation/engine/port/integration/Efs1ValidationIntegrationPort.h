#pragma once

#include "common/logging/Logger.h"
#include "validation/core/port/integration/AdditionalDataRequest.h"

#include <memory>
#include <vector>

namespace validation::engine::port::integration {

// How validation asks for outside data. There are no outside services offline: every request
// is answered with nothing.
class Efs1ValidationIntegrationPort {
public:
    using Requests = std::vector<std::shared_ptr<const AdditionalDataRequest>>;
    using Responses = std::vector<std::shared_ptr<const AdditionalDataResponse>>;

    // requests may be null (absent).
    Responses getAdditionalData(const Requests* requests) const {
        log_.info("Offline getAdditionalData вызван. Все дополнительные данные будут пустыми, requests={}",
                  requests ? requests->size() : 0);
        return {};
    }

private:
    common::logging::Logger log_{"mirt.offline.OfflineEfs1ValidationIntegrationPort"};
};

}  // namespace validation::engine::port::integration
