#pragma once

namespace mirt::app::port {

// The in-memory store of the report under check, as far as the check itself needs it.
class ReportStore {
public:
    virtual ~ReportStore() = default;
    // Drops the stored report (nothing when empty).
    virtual void clear() = 0;
};

}  // namespace mirt::app::port
