#pragma once

#include "common/logging/Logger.h"
#include "mirt/offline/ReportInMemoryStorage.h"
#include "validation/engine/port/source/PersonsBatchLoaderPort.h"

namespace mirt::offline {

// Slices of the stored persons as views: no person is copied, and a view
// keeps the report alive. A released slice is emptied in the store.
class OfflinePersonsBatchLoaderPort : public validation::engine::port::source::PersonsBatchLoaderPort {
public:
    explicit OfflinePersonsBatchLoaderPort(ReportInMemoryStorage& storage) : storage_(storage) {}
    PersonsBatch loadBatch(std::optional<std::int64_t> efs1Id, std::int32_t from, std::int32_t batchSize) const override;
    void releaseBatch(std::int32_t from, std::int32_t to) const override;

private:
    ReportInMemoryStorage& storage_;
    common::logging::Logger log_{"mirt.offline.OfflinePersonsBatchLoaderPort"};
};

}  // namespace mirt::offline
