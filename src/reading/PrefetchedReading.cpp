/*
 * Splits one parse into separate reads: the sinks built in parseAll move each record into a buffer
 * of Passes, and the read methods later hand those buffers to their callers. The constructor
 * starts Passes::run, which settles the promise `parsed` when the parse ends. Waiting on its
 * future `parse` is what makes the buffers and failures visible to the reading side, so a read
 * waits on it before touching them. The index is built after that point and needs a wait on
 * `thread` as well. The read-once flags are plain bools, so two threads must not make the same
 * read at once.
 */
#include "reading/PrefetchedReading.h"

#include "platform/KeptThreads.h"
#include "report/ElementMetadataWalk.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

namespace mirt::reading {

namespace {

using ::mirt::report::ElementPosition;

// Thrown from a sink to end a pass nobody waits for any more.
struct PassStopped {};

// The records of one pass in chunks, each released once handed out.
template <class T>
class Recorded {
public:
    void add(T&& value) {
        if (chunks_.empty() || chunks_.back().size() == kChunk) {
            chunks_.emplace_back();
            chunks_.back().reserve(kChunk);
        }
        chunks_.back().push_back(std::move(value));
    }

    template <class Sink>
    void handOut(Sink&& sink) {
        // If the sink throws, the front chunk stays with some of its records already moved out;
        // the callers' read-once flags keep it from being handed out again.
        while (!chunks_.empty()) {
            for (T& value : chunks_.front()) sink(std::move(value));
            chunks_.pop_front();
        }
    }

private:
    // Record 1025 opens a second chunk. Since a chunk is reserved in full, growth never moves
    // stored records, and at most 1023 reserved places stay unused.
    static constexpr std::size_t kChunk = 1024;
    std::deque<std::vector<T>> chunks_;
};

// The read's records, once the parse has ended, then its failure, if any.
template <class T, class Sink>
void handOut(std::shared_future<void>& parse, Recorded<T>& records, const std::exception_ptr& failure, Sink&& sink) {
    // Throws what ended the whole parse before a record is handed out; `failure` comes last, so
    // the sink first gets all that this read recorded before it failed.
    parse.get();
    records.handOut(sink);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

// What the parse fills and the reads empty. The sinks and the thread's task keep this object's
// address, so it is held by pointer and must stay in place until the task has ended.
struct PrefetchedReading::Passes {
    using PaymentEvent = std::variant<report::records::DsvDto, report::records::DsvRegistryDto>;

    explicit Passes(ReadingLimits limits) : persons(limits) {}

    std::atomic<bool> stopped{false};
    std::unique_ptr<formats::ReadRoot> root;
    PersonBatches persons;
    Recorded<PaymentEvent> payments;
    Recorded<report::records::BasisDnpDto> bases;
    std::shared_ptr<::mirt::report::ElementPositions> positions;
    std::shared_ptr<::mirt::report::ElementPositionIndex> index;
    std::unique_ptr<::mirt::xml::ReportPass> metadataPass;
    ::mirt::xml::ReportPass* alsoFed = nullptr;
    formats::OneParseFailures failures;
    // the schema check that parsed for the reads, and how it ended
    const ::mirt::xml::XmlValidationService* checkedBy = nullptr;
    bool checked = false;
    std::exception_ptr checkFailure;
    // each read answers from the parse once
    bool rootRead = false, personsRead = false, paymentsRead = false, basesRead = false, metadataRead = false;

    // Declared after what they fill: destroyed, and so waited for, first. `parse` ends with the
    // parse; `thread`, the parse and then the index (none where the caller parsed).
    std::promise<void> parsed;
    std::shared_future<void> parse;
    platform::KeptTask<void> thread;

    void checkRunning() const {
        // Relaxed order is enough, as the flag publishes no other data; a sink that sees it late
        // only records a little more.
        if (stopped.load(std::memory_order_relaxed)) throw PassStopped{};
    }

    void addPerson(report::records::PersonDto&& person) {
        // The tally must see the person before the moves below empty it.
        const bool full = persons.tally.add(person);
        // Once one person has gone to `beyond`, the later ones follow, which keeps operator[] in
        // document order across both containers.
        if (persons.beyond.empty() && persons.persons->size() < PersonBatches::PersonList::max_size())
            persons.persons->emplace_back(std::move(person));
        else
            persons.beyond.push_back(std::move(person));
        // An end is one past the batch's last person: if the person at index 2 fills a batch,
        // size() is already 3 and 3 is recorded. A last batch that is not full leaves no end here.
        if (full) persons.fullEnds.push_back(persons.size());
    }

    ~Passes() {
        // Set before the wait, so that the next record sink or walk callback throws PassStopped
        // and the wait is cut short.
        stopped = true;
        thread.wait();
    }

    // The parse of every pass, then the index of the walk.
    void run(const formats::FormatReading& reading, std::string_view document);
    formats::OneParseFailures parseAll(const formats::FormatReading& reading, std::string_view document);
};

void PrefetchedReading::Passes::run(const formats::FormatReading& reading, std::string_view document) {
    Passes& p = *this;
    // whatever ends the parse reaches its waiters, a want of memory before it began too
    try {
        p.failures = parseAll(reading, document);
    } catch (...) {
        // Everyone waiting on `parse` gets this exception, and no index is built. Failures of
        // single reads do not come this way; they are in the result of parseAll.
        p.parsed.set_exception(std::current_exception());
        return;
    }
    // Releases the reads before the index is built, so from here on this thread must not write to
    // anything they use except `index`.
    p.parsed.set_value();
    // metadataPass is tested first because front() stands for the walk only when the walk was
    // among the passes; with `alsoFed` alone it would be that pass's failure.
    if (p.metadataPass && !p.failures.others.front() && !p.stopped.load(std::memory_order_relaxed))
        p.index = std::make_shared<::mirt::report::ElementPositionIndex>(*p.positions, p.positions);
}

formats::OneParseFailures PrefetchedReading::Passes::parseAll(const formats::FormatReading& reading,
                                                              std::string_view document) {
    Passes& p = *this;
    formats::OneParseReads reads{
        .onRoot = [&p](std::unique_ptr<formats::ReadRoot>&& root) { p.root = std::move(root); },
        .onPerson =
            [&p](report::records::PersonDto&& person) {
                p.checkRunning();
                p.addPerson(std::move(person));
            },
        .onRecord =
            [&p](report::records::DsvDto&& record) {
                p.checkRunning();
                // Both kinds share one list so that their order relative to each other survives.
                // The alternative's index, 0 or 1, later selects the callback in
                // readPaymentRecords.
                p.payments.add(Passes::PaymentEvent(std::in_place_index<0>, std::move(record)));
            },
        .onRegistryPerson =
            [&p](report::records::DsvRegistryDto&& person) {
                p.checkRunning();
                p.payments.add(Passes::PaymentEvent(std::in_place_index<1>, std::move(person)));
            },
        .onBasis =
            [&p](report::records::BasisDnpDto&& basis) {
                p.checkRunning();
                p.bases.add(std::move(basis));
            },
        .parse = {},
    };
    if (p.checkedBy) {
        reads.parse = [document, &p](xercesc::DefaultHandler& handler) {
            try {
                p.checkedBy->validate(document, handler);
            } catch (...) {
                // Kept for schemaCheck and thrown on as well, so that the parse itself still ends
                // with it.
                p.checkFailure = std::current_exception();
                throw;
            }
            p.checked = true;
        };
    }
    std::vector<::mirt::xml::ReportPass*> others;
    // The order matters: run and takeMetadata take front() as the walk's failure, alsoFedFailure
    // takes back() as that of `alsoFed`.
    if (p.metadataPass) others.push_back(p.metadataPass.get());
    if (p.alsoFed) others.push_back(p.alsoFed);
    return reading.readInOneParse(document, reads, others);
}

PrefetchedReading::PrefetchedReading(const formats::FormatReading& reading, std::string_view document,
                                     const ::mirt::report::ElementPathTable* metadataTable,
                                     ::mirt::xml::ReportPass* alsoFed,
                                     const ::mirt::xml::XmlValidationService* checkedBy, ReadingLimits limits,
                                     ParseOn parseOn)
    : reading_(reading), document_(document), metadataTable_(metadataTable), passes_(std::make_unique<Passes>(limits)) {
    // All of Passes that the parse reads is set before it starts, since nothing locks these
    // fields. `reading`, the document's bytes, `alsoFed` and `checkedBy` are not copied and must
    // outlive the parse.
    Passes& p = *passes_;
    if (metadataTable) {
        p.positions = std::make_shared<::mirt::report::ElementPositions>();
        p.metadataPass = ::mirt::report::elementMetadataPass(*metadataTable, [&p](ElementPosition&& element) {
            p.checkRunning();
            p.positions->append(element, std::nullopt);
        });
    } else {
        p.metadataRead = true;
    }
    p.alsoFed = alsoFed;
    p.checkedBy = checkedBy;
    // Shared because several reads call get() on it, which a plain future allows once.
    p.parse = p.parsed.get_future().share();
    if (parseOn == ParseOn::CALLER) {
        // A failed parse does not throw here: run stores it in `parsed`, and the reads meet it.
        p.run(reading, document);
        return;
    }
    // here where no thread can be had
    p.thread = platform::KeptThreads::shared().startOrRun([&reading, document, &p] { p.run(reading, document); });
}

// Defined here, where Passes is complete, as the unique_ptr needs for deleting it.
PrefetchedReading::~PrefetchedReading() = default;

// Compares address and length, not content: an equal copy of the document elsewhere in memory goes
// to the underlying readers.
bool PrefetchedReading::ours(std::string_view document) const {
    return document.data() == document_.data() && document.size() == document_.size();
}

std::string_view PrefetchedReading::formatVersion() const { return reading_.formatVersion(); }

std::unique_ptr<formats::ReadRoot> PrefetchedReading::readRoot(std::string_view document) const {
    Passes& p = *passes_;
    // The flag is exchanged only for this document, so a read of other bytes does not use up the
    // one prepared answer.
    if (!ours(document) || std::exchange(p.rootRead, true)) return reading_.readRoot(document);
    p.parse.get();
    if (p.failures.root) std::rethrow_exception(p.failures.root);
    return std::move(p.root);
}

void PrefetchedReading::readPersons(std::string_view document,
                                    const std::function<void(report::records::PersonDto&&)>& onPerson) const {
    Passes& p = *passes_;
    if (!ours(document) || std::exchange(p.personsRead, true)) return reading_.readPersons(document, onPerson);
    p.parse.get();
    for (std::size_t i = 0; i < p.persons.size(); ++i) onPerson(std::move(p.persons[i]));
    // Frees the persons handed out. The list is replaced, not reset to null, because size()
    // dereferences it.
    p.persons.persons = std::make_unique<PersonBatches::PersonList>();
    p.persons.beyond = {};
    if (p.failures.persons) std::rethrow_exception(p.failures.persons);
}

std::optional<PrefetchedReading::PersonBatches> PrefetchedReading::takePersonBatches(
    std::string_view document, const ReadingLimits& limits) const {
    Passes& p = *passes_;
    // The batch ends were cut with the limits given at construction and hold for no others. The
    // flag is set only after this test, so a refusal leaves readPersons its prepared answer.
    if (!ours(document) || p.personsRead || limits.atLeastOne() != p.persons.tally.limits()) return std::nullopt;
    p.personsRead = true;
    p.parse.get();
    // Leaves the person list null behind; personsRead, now true, keeps the other reads away from
    // it.
    PersonBatches taken = std::move(p.persons);
    taken.failure = p.failures.persons;
    return taken;
}

void PrefetchedReading::readPaymentRecords(
    std::string_view document, const std::function<void(report::records::DsvDto&&)>& onRecord,
    const std::function<void(report::records::DsvRegistryDto&&)>& onRegistryPerson) const {
    Passes& p = *passes_;
    if (!ours(document) || std::exchange(p.paymentsRead, true))
        return reading_.readPaymentRecords(document, onRecord, onRegistryPerson);
    handOut(p.parse, p.payments, p.failures.payments, [&](Passes::PaymentEvent&& event) {
        if (event.index() == 0)
            onRecord(std::get<0>(std::move(event)));
        else
            onRegistryPerson(std::get<1>(std::move(event)));
    });
}

void PrefetchedReading::readDnpBases(std::string_view document,
                                     const std::function<void(report::records::BasisDnpDto&&)>& onBasis) const {
    Passes& p = *passes_;
    if (!ours(document) || std::exchange(p.basesRead, true)) return reading_.readDnpBases(document, onBasis);
    handOut(p.parse, p.bases, p.failures.bases, onBasis);
}

std::optional<PrefetchedReading::Metadata> PrefetchedReading::takeMetadata(
    std::string_view document, const ::mirt::report::ElementPathTable& table) const {
    Passes& p = *passes_;
    // The table is compared by address, and before the flag is exchanged, so asking with another
    // table does not use up the walk.
    if (!ours(document) || &table != metadataTable_ || std::exchange(p.metadataRead, true)) return std::nullopt;
    p.parse.get();
    const std::exception_ptr failure = p.failures.others.front();
    // the thread indexes the positions unless the walk failed
    if (!failure && p.thread.valid()) p.thread.get();
    return Metadata{std::move(p.positions), std::move(p.index), failure};
}

void PrefetchedReading::schemaCheck() const {
    const Passes& p = *passes_;
    // Waits without get(), so that the check's own exception is thrown in preference to what ended
    // the parse.
    p.parse.wait();
    if (p.checkFailure) std::rethrow_exception(p.checkFailure);
    if (p.checked) return;
    p.parse.get();  // what ended the parse before the check ran
    // Reached when the parse ended well without running the check, as when no `checkedBy` was
    // given.
    throw std::logic_error("schema check did not run");
}

std::exception_ptr PrefetchedReading::alsoFedFailure() const {
    const Passes& p = *passes_;
    p.parse.get();
    // The pass was added last in parseAll, so its entry is back() with or without the metadata
    // walk.
    return p.alsoFed ? p.failures.others.back() : nullptr;
}

}  // namespace mirt::reading
