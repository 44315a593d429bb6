#pragma once

#include "common/context/WkbTxContextPropagationAdapter.h"
#include "validation/engine/port/qv/QvByPeriodServicePort.h"

namespace mirt::offline {

// Registry data by period: nothing offline.
class OfflineQvByPeriodServicePort : public validation::engine::port::qv::QvByPeriodServicePort {};

// Context propagation into worker threads: nothing to carry offline.
class OfflineWkbTxContextPropagationAdapter : public common::context::WkbTxContextPropagationAdapter {};

}  // namespace mirt::offline
