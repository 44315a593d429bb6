#pragma once

namespace mirt::platform {

// Carries a caller's context into worker threads; the offline program gives
// it no behaviour and no caller invokes it.
class WkbTxContextPropagationAdapter {
public:
    virtual ~WkbTxContextPropagationAdapter() = default;
};

}  // namespace mirt::platform
