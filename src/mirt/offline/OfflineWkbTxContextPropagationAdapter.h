#pragma once

#include "common/context/WkbTxContextPropagationAdapter.h"

namespace mirt::offline {

// Context propagation into worker threads: nothing to carry offline.
class OfflineWkbTxContextPropagationAdapter : public common::context::WkbTxContextPropagationAdapter {};

}  // namespace mirt::offline
