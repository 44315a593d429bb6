#pragma once

#include "validation/engine/model/Report.h"

namespace mirt::offline {

using StoredPersons = validation::engine::model::StoredPersons;
using StoredMetadata = ::xml::metadata::ElementPositions;

// The report under check, as the store holds it while reading writes it: written only through
// ReportInMemoryStorage under its lock, then taken by the check.
using InMemoryEfs1ReportState = validation::engine::model::Report;

}  // namespace mirt::offline
