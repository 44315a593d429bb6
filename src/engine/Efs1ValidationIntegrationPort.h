#pragma once

#include "log/Logger.h"
#include "dictionaries/AdditionalDataRequest.h"

#include <memory>
#include <vector>

namespace mirt::engine {

// How validation asks for outside data. There are no outside services offline: every request
// is answered with nothing.
class Efs1ValidationIntegrationPort {
public:
    using Requests = std::vector<std::shared_ptr<const dictionaries::AdditionalDataRequest>>;
    using Responses = std::vector<std::shared_ptr<const dictionaries::AdditionalDataResponse>>;

    // requests may be null (absent).
    Responses getAdditionalData(const Requests* requests) const {
        log_.info("Offline getAdditionalData вызван. Все дополнительные данные будут пустыми, requests={}",
                  requests ? requests->size() : 0);
        return {};
    }

private:
    log::Logger log_{"mirt.offline.OfflineEfs1ValidationIntegrationPort"};
};

}  // namespace mirt::engine
