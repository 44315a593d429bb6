#pragma once

#include <atomic>
#include <cstdint>

namespace mirt::report {

// The ids that run on over every report a process checks: the report's (its early-pension block
// gets the same number) and the payment records'. The first of each is 1.
class ReportIds {
public:
    std::int64_t nextReport() { return lastReport_.fetch_add(1, std::memory_order_relaxed) + 1; }
    std::int64_t nextPaymentRecord() { return lastPaymentRecord_.fetch_add(1, std::memory_order_relaxed) + 1; }

    // The last ids given; rewound to, the ids given since are given again.
    struct Mark {
        std::int64_t report;
        std::int64_t paymentRecord;
    };
    Mark mark() const { return {lastReport_.load(), lastPaymentRecord_.load()}; }
    void rewind(const Mark& mark) {
        lastReport_.store(mark.report);
        lastPaymentRecord_.store(mark.paymentRecord);
    }

private:
    std::atomic<std::int64_t> lastReport_{0};
    std::atomic<std::int64_t> lastPaymentRecord_{0};
};

}  // namespace mirt::report
