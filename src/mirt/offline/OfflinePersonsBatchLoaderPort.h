#pragma once

#include "common/logging/Logger.h"
#include "mirt/offline/ReportInMemoryStorage.h"
#include "validation/engine/port/source/PersonsBatchLoaderPort.h"

namespace mirt::offline {

// Slices of the stored persons as views: no person is copied, and a view
// keeps the report alive.
class OfflinePersonsBatchLoaderPort : public validation::engine::port::source::PersonsBatchLoaderPort {
public:
    explicit OfflinePersonsBatchLoaderPort(const ReportInMemoryStorage& storage) : storage_(storage) {}
    PersonsBatch loadBatch(std::optional<std::int64_t> efs1Id, std::int32_t from, std::int32_t batchSize) const override;

private:
    const ReportInMemoryStorage& storage_;
    common::logging::Logger log_{"mirt.offline.OfflinePersonsBatchLoaderPort"};
};

}  // namespace mirt::offline
