#pragma once

#include "common/logging/Logger.h"
#include "efs1/register/Report.h"
#include "validation/engine/port/source/Efs1ValidationSourceData.h"

namespace validation::engine::port::source {

// The source of a validation run, once per run: the report's header, first contributions
// section, payment records and person count, not copied. The header's early-pension block is
// completed in place with the report's bases (a copy: records hold their lists by value).
class Efs1ValidationSourcePort {
public:
    // Fails with common::IllegalStateException when the report is not that process's or has no header.
    Efs1ValidationSourceData load(::efs1::register_::Report& report, const std::optional<std::string>& processId) const;

private:
    common::logging::Logger log_{"mirt.offline.OfflineEfs1ValidationSourcePort"};
};

}  // namespace validation::engine::port::source
