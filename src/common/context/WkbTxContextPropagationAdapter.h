#pragma once

namespace common::context {

// Carries a caller's context into worker threads; the offline program gives
// it no behaviour and no caller invokes it.
class WkbTxContextPropagationAdapter {
public:
    virtual ~WkbTxContextPropagationAdapter() = default;
};

}  // namespace common::context
