/*
 * Starts the reads of a report ahead of time, each as its own asynchronous pass over the same
 * bytes, and buffers what they produce. The read methods later wait for their pass and replay its
 * records to the caller's sink on the calling thread. A pass can be taken once: its future is no
 * longer valid afterwards, and a repeated call, or one for other bytes, goes to the underlying
 * reader. The reader, the document bytes and the metadata table are held by reference, so they
 * must outlive this object.
 */
#include "efs1/xml/engine/process/parsingByFormat/PrefetchedReading.h"

#include "xml/metadata/ElementMetadataWalk.h"

#include <deque>
#include <exception>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <variant>
#include <vector>

namespace efs1::xml::engine::process::parsingByFormat {

namespace {

namespace dto = efs1::register_::dto;
using ::xml::metadata::register_::dto::XmlElementMetadataDto;

// Thrown from a sink to end a pass nobody waits for any more.
struct PassStopped {};

// The records of one pass in chunks, each released once handed out.
template <class T>
class Recorded {
public:
    // A full chunk is never enlarged, so stored records are not moved again as the buffer grows:
    // 2500 records lie in chunks of 1024, 1024 and 452.
    void add(T&& value) {
        if (chunks_.empty() || chunks_.back().size() == kChunk) {
            chunks_.emplace_back();
            chunks_.back().reserve(kChunk);
        }
        chunks_.back().push_back(std::move(value));
    }

    // Frees each chunk as soon as its records are delivered, so memory falls while the sink works.
    // A second call would find nothing.
    template <class Sink>
    void handOut(Sink&& sink) {
        while (!chunks_.empty()) {
            for (T& value : chunks_.front()) sink(std::move(value));
            chunks_.pop_front();
        }
    }

private:
    static constexpr std::size_t kChunk = 1024;
    std::deque<std::vector<T>> chunks_;
};

// The pass's records, then its failure, if any.
template <class T, class Sink>
void handOut(std::future<void>& pass, Recorded<T>& records, Sink&& sink) {
    // Waiting on the future first means the pass has stopped writing before its records are
    // touched, so the buffer needs no lock. The failure is held back until the records are out: a
    // pass that failed after 1500 records delivers those 1500 and then throws, as a direct read
    // would.
    std::exception_ptr failure;
    try {
        pass.get();
    } catch (...) {
        failure = std::current_exception();
    }
    records.handOut(sink);
#if defined(__GLIBC__)
    // The chunks went back to the pass thread's own heap, which later allocations on other
    // threads do not reuse: return its free pages.
    malloc_trim(0);
#endif
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

// Shared between the pass threads and the owner. Each pass writes only its own buffer, and the
// owner reads that buffer only after the pass has ended.
struct PrefetchedReading::Passes {
    using PaymentEvent = std::variant<dto::dsv::DsvDto, dto::dsv::DsvRegistryDto>;

    std::atomic<bool> stopped{false};
    Recorded<dto::person::PersonDto> persons;
    // Records and registry persons share one queue, which preserves the order in which the reader
    // reported them relative to each other.
    Recorded<PaymentEvent> payments;
    Recorded<dto::dnp::BasisDnpDto> bases;
    Recorded<XmlElementMetadataDto> metadata;

    // Declared after the records: destroyed, and so waited for, first.
    std::future<std::unique_ptr<ReadRoot>> root;
    std::future<void> personsPass;
    std::future<void> paymentsPass;
    std::future<void> basesPass;
    std::future<void> metadataPass;

    void checkRunning() const {
        // Relaxed order is enough, because the flag only asks a pass to end; the records
        // themselves are synchronised through the futures.
        if (stopped.load(std::memory_order_relaxed)) throw PassStopped{};
    }

    ~Passes() {
        // The flag is set before any wait, so all passes are told to stop at once. A pass notices
        // it at its next record; the root read has no such check and is waited for until it ends.
        stopped = true;
        for (auto* pass : {&personsPass, &paymentsPass, &basesPass, &metadataPass})
            if (pass->valid()) pass->wait();
        if (root.valid()) root.wait();
    }
};

PrefetchedReading::PrefetchedReading(const FormatReading& reading, std::string_view document,
                                     const ::xml::metadata::ElementPathTable* metadataTable)
    : reading_(reading), document_(document), metadataTable_(metadataTable), passes_(std::make_unique<Passes>()) {
    // The passes capture this reference, which stays valid because Passes lives on the heap and
    // its destructor waits for them. That also covers a later std::async call that throws: the
    // passes already begun are stopped and joined.
    Passes& p = *passes_;
    constexpr auto async = std::launch::async;
    p.root = std::async(async, [&reading, document] { return reading.readRoot(document); });
    p.personsPass = std::async(async, [&reading, document, &p] {
        reading.readPersons(document, [&p](dto::person::PersonDto&& person) {
            p.checkRunning();
            p.persons.add(std::move(person));
        });
    });
    p.paymentsPass = std::async(async, [&reading, document, &p] {
        reading.readPaymentRecords(
            document,
            [&p](dto::dsv::DsvDto&& record) {
                p.checkRunning();
                p.payments.add(Passes::PaymentEvent(std::in_place_index<0>, std::move(record)));
            },
            [&p](dto::dsv::DsvRegistryDto&& person) {
                p.checkRunning();
                p.payments.add(Passes::PaymentEvent(std::in_place_index<1>, std::move(person)));
            });
    });
    p.basesPass = std::async(async, [&reading, document, &p] {
        reading.readDnpBases(document, [&p](dto::dnp::BasisDnpDto&& basis) {
            p.checkRunning();
            p.bases.add(std::move(basis));
        });
    });
    // Without a table the future stays invalid, and walkMetadata then does the walk itself.
    if (metadataTable) {
        p.metadataPass = std::async(async, [document, metadataTable, &p] {
            ::xml::metadata::walkElementMetadata(document, *metadataTable, [&p](XmlElementMetadataDto&& record) {
                p.checkRunning();
                p.metadata.add(std::move(record));
            });
        });
    }
}

PrefetchedReading::~PrefetchedReading() = default;

// Compares address and length, not content: an equal copy of the document elsewhere in memory
// counts as another document and is read afresh.
bool PrefetchedReading::ours(std::string_view document) const {
    return document.data() == document_.data() && document.size() == document_.size();
}

std::string_view PrefetchedReading::formatVersion() const { return reading_.formatVersion(); }

std::unique_ptr<ReadRoot> PrefetchedReading::readRoot(std::string_view document) const {
    if (!ours(document) || !passes_->root.valid()) return reading_.readRoot(document);
    // Blocks until the root is read, and rethrows the read's exception if it failed. Either way
    // the future is used up, so the next call reads the document again.
    return passes_->root.get();
}

void PrefetchedReading::readPersons(std::string_view document,
                                    const std::function<void(dto::person::PersonDto&&)>& onPerson) const {
    if (!ours(document) || !passes_->personsPass.valid()) return reading_.readPersons(document, onPerson);
    handOut(passes_->personsPass, passes_->persons, onPerson);
}

void PrefetchedReading::readPaymentRecords(
    std::string_view document, const std::function<void(dto::dsv::DsvDto&&)>& onRecord,
    const std::function<void(dto::dsv::DsvRegistryDto&&)>& onRegistryPerson) const {
    if (!ours(document) || !passes_->paymentsPass.valid())
        return reading_.readPaymentRecords(document, onRecord, onRegistryPerson);
    // Index 0 is a payment record and index 1 a registry person, as set when the events were
    // queued, so both callbacks are called in the reader's order.
    handOut(passes_->paymentsPass, passes_->payments, [&](Passes::PaymentEvent&& event) {
        if (event.index() == 0) onRecord(std::get<0>(std::move(event)));
        else onRegistryPerson(std::get<1>(std::move(event)));
    });
}

void PrefetchedReading::readDnpBases(std::string_view document,
                                     const std::function<void(dto::dnp::BasisDnpDto&&)>& onBasis) const {
    if (!ours(document) || !passes_->basesPass.valid()) return reading_.readDnpBases(document, onBasis);
    handOut(passes_->basesPass, passes_->bases, onBasis);
}

void PrefetchedReading::walkMetadata(std::string_view document, const ::xml::metadata::ElementPathTable& table,
                                     const std::function<void(XmlElementMetadataDto&&)>& sink) const {
    // The table is compared by identity, since the buffered records were made with that very
    // table.
    if (!ours(document) || &table != metadataTable_ || !passes_->metadataPass.valid())
        return ::xml::metadata::walkElementMetadata(document, table, sink);
    handOut(passes_->metadataPass, passes_->metadata, sink);
}

}  // namespace efs1::xml::engine::process::parsingByFormat
