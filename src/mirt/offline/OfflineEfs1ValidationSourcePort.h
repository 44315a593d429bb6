#pragma once

#include "common/logging/Logger.h"
#include "mirt/offline/ReportInMemoryStorage.h"
#include "validation/engine/port/source/Efs1ValidationSourcePort.h"

namespace mirt::offline {

// Hands the validation engine the stored header, first contributions section,
// payment records and person count, not copied. The header's early-pension
// block is completed in place with the stored bases (a copy: records hold their
// lists by value).
class OfflineEfs1ValidationSourcePort : public validation::engine::port::source::Efs1ValidationSourcePort {
public:
    explicit OfflineEfs1ValidationSourcePort(ReportInMemoryStorage& storage) : storage_(storage) {}
    validation::engine::port::source::Efs1ValidationSourceData load(const std::optional<std::string>& processId,
                                                                   std::optional<std::int64_t> efs1Id) override;

private:
    ReportInMemoryStorage& storage_;
    common::logging::Logger log_{"mirt.offline.OfflineEfs1ValidationSourcePort"};
};

}  // namespace mirt::offline
