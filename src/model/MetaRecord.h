#pragma once

#include "report/ElementPositionIndex.h"

namespace mirt::model {

// One element of the report's element positions, held through the index that keeps them alive.
using MetaRecord = ::mirt::report::ElementPositionRef;

}  // namespace mirt::model
