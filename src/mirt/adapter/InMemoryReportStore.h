#pragma once

#include "mirt/app/port/ReportStore.h"
#include "mirt/offline/ReportInMemoryStorage.h"

namespace mirt::adapter {

// The check's store port over the in-memory report store.
class InMemoryReportStore final : public app::port::ReportStore {
public:
    explicit InMemoryReportStore(offline::ReportInMemoryStorage& storage) : storage_(storage) {}
    void clear() override { storage_.clear(); }

private:
    offline::ReportInMemoryStorage& storage_;
};

}  // namespace mirt::adapter
