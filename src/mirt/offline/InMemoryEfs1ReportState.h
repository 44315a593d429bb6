#pragma once

#include "efs1/register/Report.h"

namespace mirt::offline {

using StoredPersons = efs1::register_::ReportPersons;
using StoredMetadata = ::xml::metadata::ElementPositions;

// The report under check, as the store holds it while reading writes it: written only through
// ReportInMemoryStorage under its lock, then taken by the check.
using InMemoryEfs1ReportState = efs1::register_::Report;

}  // namespace mirt::offline
