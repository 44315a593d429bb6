/*
 * Checks that PrefetchedReading, which starts the passes of a FormatReading when it is
 * constructed, hands out the same records and failures as reading directly. A fake reading
 * produces numbered records, can fail part way and counts the passes begun on it. The tests
 * compare what the callbacks receive with that numbering, then destroy the prefetched object
 * before looking at the pass count, since its passes may still be running until then.
 */
#include "reading/PrefetchedReading.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace mirt::report::records;
using mirt::formats::FormatReading;
using mirt::formats::ReadRoot;
using mirt::reading::PrefetchedReading;

// Records numbered 1..count in each pass, failing after `failAfter` of them when set.
class CountingReading : public FormatReading {
public:
    // Both settings have to be in place before a PrefetchedReading is built on this object,
    // because its passes read them from then on.
    int count = 0;
    std::optional<int> failAfter;
    // Mutable because the read methods are const, atomic because passes may run at the same time.
    mutable std::atomic<int> passes{0};

    std::string_view formatVersion() const override { return "test"; }
    std::unique_ptr<ReadRoot> readRoot(std::string_view) const override {
        ++passes;
        // The root fails whenever failAfter is set, whatever its number; otherwise a null root
        // counts as success.
        if (failAfter) throw std::runtime_error("root");
        return nullptr;
    }
    void readPersons(std::string_view,
                     const std::function<void(mirt::report::records::PersonDto&&)>& onPerson) const override {
        emit([&](int i) { onPerson(mirt::report::records::PersonDto{.position = i}); });
    }
    void readPaymentRecords(
        std::string_view, const std::function<void(mirt::report::records::DsvDto&&)>& onRecord,
        const std::function<void(mirt::report::records::DsvRegistryDto&&)>& onPerson) const override {
        // A record comes before the persons 1, 4, 7 and so on, so four persons give: record, 1, 2,
        // 3, record, 4. This interleaving shows whether the order across the two callbacks is
        // kept.
        emit([&](int i) {
            if (i % 3 == 1) onRecord(mirt::report::records::DsvDto{});
            onPerson(mirt::report::records::DsvRegistryDto{.dsvPersonSnils = std::to_string(i)});
        });
    }
    void readDnpBases(std::string_view,
                      const std::function<void(mirt::report::records::BasisDnpDto&&)>& onBasis) const override {
        emit([&](int) { onBasis(mirt::report::records::BasisDnpDto{}); });
    }

private:
    // The loop shared by the three record passes. The pass is counted before anything can throw,
    // so a failing one counts too.
    template <class F>
    void emit(F&& f) const {
        ++passes;
        for (int i = 1; i <= count; ++i) {
            // Tested before the record is handed out: with failAfter 0 nothing is emitted, with
            // 1500 the throw comes at i = 1501. A failAfter not below count never throws.
            if (failAfter && i > *failAfter)
                throw std::runtime_error("pass failed after " + std::to_string(*failAfter));
            f(i);
        }
    }
};

// What one read delivered: the records in order of arrival and the message of the exception that
// ended it, empty if none did.
struct Handed {
    std::vector<std::string> events;
    std::string failure;
};

// Each read hands out the records its pass read before failing, in order, then the failure.
TEST(PrefetchedReading, HandsOutEachPassInOrderThenItsFailure) {
    struct Case {
        const char* name;
        int count;
        std::optional<int> failAfter;
    };
    const Case cases[] = {
        {"empty", 0, std::nullopt},
        {"several chunks", 2500, std::nullopt},
        {"fails at once", 5, 0},
        {"fails after a chunk", 3000, 1500},
    };
    const std::string document = "<doc/>";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingReading reading;
        reading.count = c.count;
        reading.failAfter = c.failAfter;
        // Held in an optional so that it can be destroyed inside the loop body, while reading and
        // document are still alive.
        std::optional<PrefetchedReading> prefetched(std::in_place, reading, document, nullptr);
        // Catches the failure outside the read, so the records received before it stay in events
        // and both can be checked.
        auto collect = [&](auto&& read) {
            Handed h;
            try {
                read(h.events);
            } catch (const std::exception& e) {
                h.failure = e.what();
            }
            return h;
        };
        const Handed persons = collect([&](auto& out) {
            prefetched->readPersons(
                document, [&](mirt::report::records::PersonDto&& p) { out.push_back(std::to_string(*p.position)); });
        });
        const Handed payments = collect([&](auto& out) {
            prefetched->readPaymentRecords(
                document, [&](mirt::report::records::DsvDto&&) { out.push_back("record"); },
                [&](mirt::report::records::DsvRegistryDto&& p) { out.push_back(*p.dsvPersonSnils); });
        });
        // Records expected before the failure: 0 of 5, 1500 of 3000, or the full count when no
        // failure is set.
        const int read = c.failAfter ? std::min(*c.failAfter, c.count) : c.count;
        const std::string failure = c.failAfter ? "pass failed after " + std::to_string(*c.failAfter) : "";
        ASSERT_EQ(persons.events.size(), static_cast<std::size_t>(read));
        for (int i = 0; i < read; ++i) EXPECT_EQ(persons.events[i], std::to_string(i + 1));
        EXPECT_EQ(persons.failure, failure);
        std::vector<std::string> expected;
        for (int i = 1; i <= read; ++i) {
            if (i % 3 == 1) expected.push_back("record");
            expected.push_back(std::to_string(i));
        }
        EXPECT_EQ(payments.events, expected);
        EXPECT_EQ(payments.failure, failure);
        if (c.failAfter) {
            EXPECT_THROW(prefetched->readRoot(document), std::runtime_error);
        }
        // Destruction waits for the passes nobody read, such as the one over the bases, so the
        // count is final: root, persons, payments and bases make 4.
        prefetched.reset();
        EXPECT_EQ(reading.passes.load(), 4) << "one pass each, started at once";
    }
}

// A second read, or a read of other bytes, reads anew; unread passes are stopped and waited for.
TEST(PrefetchedReading, RepeatedOrForeignReadsGoToTheReaders) {
    CountingReading reading;
    // Large enough that the persons and payments passes, which are never read here, have much left
    // to do when the object is destroyed.
    reading.count = 100'000;
    const std::string document = "<doc/>", other = "<other/>";
    {
        const PrefetchedReading prefetched(reading, document, nullptr);
        int n = 0;
        prefetched.readDnpBases(document, [&](mirt::report::records::BasisDnpDto&&) { ++n; });
        // Only the first read of the same document can use the prefetched pass; this one and the
        // one of other bytes each start a new pass. Each delivers the full 100,000, hence 300,000
        // in all.
        prefetched.readDnpBases(document, [&](mirt::report::records::BasisDnpDto&&) { ++n; });
        prefetched.readDnpBases(other, [&](mirt::report::records::BasisDnpDto&&) { ++n; });
        EXPECT_EQ(n, 300'000);
    }
    // Four passes started at construction plus the two begun anew.
    EXPECT_EQ(reading.passes.load(), 6);
}

}  // namespace
