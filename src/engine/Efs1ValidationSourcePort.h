#pragma once

#include "log/Logger.h"
#include "report/Report.h"
#include "engine/Efs1ValidationSourceData.h"

namespace mirt::engine {

// The source of a validation run, once per run: the report's header, first contributions
// section, payment records and person count, not copied. The header's early-pension block is
// completed in place with the report's bases (a copy: records hold their lists by value).
class Efs1ValidationSourcePort {
public:
    // Fails with mirt::values::IllegalStateException when the report is not that process's or has no header.
    Efs1ValidationSourceData load(::mirt::report::Report& report, const std::optional<std::string>& processId) const;

private:
    log::Logger log_{"mirt.offline.OfflineEfs1ValidationSourcePort"};
};

}  // namespace mirt::engine
