/*
 * Stands in for the external data lookup of the validation engine: it logs the number of requests
 * and returns an empty answer, without reading the requests themselves.
 */
#pragma once

#include "common/logging/Logger.h"
#include "validation/engine/port/integration/Efs1ValidationIntegrationPort.h"

namespace mirt::offline {

// No outside services offline: every request is answered with nothing.
class OfflineEfs1ValidationIntegrationPort : public validation::engine::port::integration::Efs1ValidationIntegrationPort {
public:
    // A null pointer is accepted and logged as zero requests.
    Responses getAdditionalData(const Requests* requests) const override {
        log_.info("Offline getAdditionalData вызван. Все дополнительные данные будут пустыми, requests={}",
                  requests ? requests->size() : 0);
        return {};
    }

private:
    common::logging::Logger log_{"mirt.offline.OfflineEfs1ValidationIntegrationPort"};
};

}  // namespace mirt::offline
