/*
 * Keeps one report in memory and fills it step by step: create installs a fresh state, the save
 * methods add payment records, persons, bases and element positions, and the getters hand out
 * shared pointers to that state. The methods that touch the report lock mutex_, while
 * requireReport, number and the free helpers rely on their caller holding it. The mutex is not
 * recursive, so code that holds it must not call a method that locks again. Size limits are
 * checked before the lists are touched, so a refused batch of persons or positions leaves the
 * report as it was.
 */
#include "mirt/offline/ReportInMemoryStorage.h"

#include "common/IllegalStateException.h"

#include <string>
#include <utility>

namespace mirt::offline {

namespace {

constexpr const char* NO_REPORT = "Нет отчёта в памяти";

// Returns the value before the increment, so a counter starting at 1 hands out 1 first. Relaxed
// order is enough because the callers hold mutex_; the atomic type lets toString read the counters
// without the lock.
std::int64_t take(std::atomic<std::int64_t>& seq) { return seq.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

// Does not lock: the caller must hold mutex_ and use the returned reference only while it does,
// since create or clear may replace the report afterwards.
ReportInMemoryStorage::State& ReportInMemoryStorage::requireReport(const char* message) const {
    if (!currentReport_) throw common::IllegalStateException(message);
    return *currentReport_;
}

std::shared_ptr<ReportInMemoryStorage::State> ReportInMemoryStorage::create(efs1::register_::dto::Efs1Dto header) {
    auto state = std::make_shared<State>();
    std::shared_ptr<State> dropped;  // freed after the lock is released
    std::lock_guard lock(mutex_);
    state->efs1Id = take(efs1IdSeq_);
    state->dnpId = take(dnpIdSeq_);
    header.id = state->efs1Id;
    // Copied out before the header is moved away below; lookups by process id compare with this
    // copy, not with the header.
    state->processId = header.processId;
    state->efs1Dto = std::move(header);
    dropped = std::exchange(currentReport_, state);
    return state;
}

bool ReportInMemoryStorage::existsByProcessId(const std::optional<std::string>& processId) const {
    std::lock_guard lock(mutex_);
    // Optionals are compared as a whole, so an empty processId matches a report that has none;
    // without a report the answer is false.
    return currentReport_ && currentReport_->processId == processId;
}

std::shared_ptr<ReportInMemoryStorage::State> ReportInMemoryStorage::getByProcessId(
    const std::optional<std::string>& processId) const {
    std::lock_guard lock(mutex_);
    if (currentReport_ && currentReport_->processId == processId) return currentReport_;
    return nullptr;
}

std::shared_ptr<ReportInMemoryStorage::State> ReportInMemoryStorage::getCurrentReport() const {
    std::lock_guard lock(mutex_);
    return currentReport_;
}

ReportInMemoryStorage::CurrentPositions ReportInMemoryStorage::getCurrentPositions() const {
    std::lock_guard lock(mutex_);
    if (!currentReport_) return {};
    return {currentReport_, currentReport_->metaDataList, currentReport_->metaDataIndex};
}

void ReportInMemoryStorage::update(const efs1::register_::dto::Efs1Dto& header) {
    std::lock_guard lock(mutex_);
    State& state = requireReport("Отчёт в памяти ещё не создан");
    // The mapper merges into an existing header, so a state without one takes a plain copy
    // instead.
    if (!state.efs1Dto) state.efs1Dto = header;
    else mirtEfs1Mapper_.updateEfs(header, *state.efs1Dto);
}

// Needs no stored report. saveDsv keeps the record's id as given, so the number drawn here has to
// be in the record for saveDsvPersons to find it.
std::int64_t ReportInMemoryStorage::nextDsvId() {
    std::lock_guard lock(mutex_);
    return take(dsvIdSeq_);
}

void ReportInMemoryStorage::saveDsv(efs1::register_::dto::dsv::DsvDto dsv) {
    std::lock_guard lock(mutex_);
    requireReport(NO_REPORT).dsvList.push_back(std::move(dsv));
}

void ReportInMemoryStorage::saveDsvPersons(std::int64_t dsvId,
                                           std::vector<efs1::register_::dto::dsv::DsvRegistryDto> persons) {
    std::lock_guard lock(mutex_);
    State& state = requireReport(NO_REPORT);
    // The first record with the id takes the persons and ends the search; repeated calls for one
    // id extend the same registry in call order.
    for (auto& dsv : state.dsvList) {
        if (dsv.id == dsvId) {
            if (!dsv.dsvRegistry) dsv.dsvRegistry.emplace();
            dsv.dsvRegistry->insert(dsv.dsvRegistry->end(), std::make_move_iterator(persons.begin()),
                                    std::make_move_iterator(persons.end()));
            return;
        }
    }
    throw common::IllegalStateException("Не найден DSV с id=" + std::to_string(dsvId));
}

void ReportInMemoryStorage::saveDnpBasis(std::vector<efs1::register_::dto::dnp::BasisDnpDto> bases) {
    std::lock_guard lock(mutex_);
    auto& list = requireReport(NO_REPORT).dnpBasisList;
    list.insert(list.end(), std::make_move_iterator(bases.begin()), std::make_move_iterator(bases.end()));
}

void ReportInMemoryStorage::savePersons(std::vector<efs1::register_::dto::person::PersonDto> persons) {
    std::lock_guard lock(mutex_);
    State& state = requireReport(NO_REPORT);
    // Checked before numbering, so a refused batch uses up no ids.
    if (state.persons.size() + persons.size() > StoredPersons::max_size())
        throw common::IllegalStateException("Слишком много ЗЛ в отчёте: " + std::to_string(state.persons.size() + persons.size()));
    for (auto& person : persons) number(person);
    for (auto& person : persons) state.persons.push_back(std::move(person));
}

// The counters run on across persons: on a new storage, a first person with two service records
// gives them 1 and 2, and the next person's first one gets 3. An absent employment list stays
// absent, unlike the service and pay lists.
void ReportInMemoryStorage::number(efs1::register_::dto::person::PersonDto& person) {
    person.id = take(personIdSeq_);
    if (person.szvtd && person.szvtd->workActivityList) {
        for (auto& event : *person.szvtd->workActivityList) event.id = take(workActivityIdSeq_);
    }
    if (!person.szvstajs) person.szvstajs.emplace();
    else for (auto& staj : *person.szvstajs) staj.id = take(stajIdSeq_);
    if (!person.szpgoses) person.szpgoses.emplace();
    else for (auto& gos : *person.szpgoses) gos.id = take(szpgosIdSeq_);
}

bool ReportInMemoryStorage::takePersons(StoredPersons& persons) {
    std::lock_guard lock(mutex_);
    State& state = requireReport(NO_REPORT);
    if (!state.persons.empty()) return false;
    // The report's list is empty here, so the swap leaves the caller with that empty list and
    // moves no person one by one.
    state.persons.swap(persons);
    return true;
}

void ReportInMemoryStorage::numberTakenPersons(std::size_t from, std::size_t to) {
    std::lock_guard lock(mutex_);
    State& state = requireReport(NO_REPORT);
    // The upper bound is cut to the stored count: with 300 persons, the range 200 to 1000 numbers
    // indexes 200 to 299. Numbering a range twice gives its persons new ids.
    for (std::size_t i = from; i < to && i < state.persons.size(); ++i) number(state.persons.at(i));
}

void ReportInMemoryStorage::saveOss(efs1::register_::dto::oss::OssDto oss) {
    std::lock_guard lock(mutex_);
    requireReport(NO_REPORT).ossList.push_back(std::move(oss));
}

namespace {

::xml::metadata::ElementPositions& positionsOf(ReportInMemoryStorage::State& state) {
    if (!state.metaDataList) state.metaDataList = std::make_shared<StoredMetadata>();
    return *state.metaDataList;
}

// Must run before anything is appended, or a refusal would leave part of a batch behind. A missing
// list counts as size 0.
void requireRoom(const ReportInMemoryStorage::State& state, std::size_t more) {
    const std::size_t size = state.metaDataList ? state.metaDataList->size() : 0;
    if (size + more > StoredMetadata::max_size())
        throw common::IllegalStateException("Слишком много метаданных в отчёте: " + std::to_string(size + more));
}

}  // namespace

void ReportInMemoryStorage::saveMetadata(std::vector<::xml::metadata::register_::dto::XmlElementMetadataDto> records) {
    std::lock_guard lock(mutex_);
    State& state = requireReport(NO_REPORT);
    requireRoom(state, records.size());
    auto& list = positionsOf(state);
    for (const auto& record : records) list.append(record);
    // Rebuilt over the whole list, not just the new records, so many small batches cost more than
    // one large one.
    state.metaDataIndex = std::make_shared<const ::xml::metadata::ElementPositionIndex>(list, state.metaDataList);
}

void ReportInMemoryStorage::saveMetadata(std::shared_ptr<::xml::metadata::ElementPositions> positions,
                                         std::shared_ptr<const ::xml::metadata::ElementPositionIndex> index) {
    std::lock_guard lock(mutex_);
    State& state = requireReport(NO_REPORT);
    // Comes after the report check, so null positions still fail when no report is stored.
    if (!positions) return;
    // An empty list counts as none and is replaced, together with its index.
    if (!state.metaDataList || state.metaDataList->empty()) {
        state.metaDataList = std::move(positions);
        state.metaDataIndex = std::move(index);
        return;
    }
    requireRoom(state, positions->size());
    state.metaDataList->append(*positions);
    // The index passed in covers only the added positions, so it is left unused and a new one is
    // built over the joined list.
    state.metaDataIndex =
        std::make_shared<const ::xml::metadata::ElementPositionIndex>(*state.metaDataList, state.metaDataList);
}

void ReportInMemoryStorage::savePersonCount(const efs1::register_::dto::SavePersonCountRequestDto& request) {
    std::lock_guard lock(mutex_);
    State& state = requireReport(NO_REPORT);
    if (!state.efs1Dto) state.efs1Dto.emplace();
    mirtEfs1Mapper_.updatePersonCount(request, *state.efs1Dto);
}

void ReportInMemoryStorage::clear() {
    // Declared before the lock and so destroyed after its release: freeing a large report does not
    // hold up other threads.
    std::shared_ptr<State> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(currentReport_);
}

std::string ReportInMemoryStorage::toString() const {
    std::string out = "ReportInMemoryStorage(efs1IdSeq=" + std::to_string(efs1IdSeq_.load()) +
                      ", dnpIdSeq=" + std::to_string(dnpIdSeq_.load()) + ", dsvIdSeq=" + std::to_string(dsvIdSeq_.load()) +
                      ", personIdSeq=" + std::to_string(personIdSeq_.load()) +
                      ", stajIdSeq=" + std::to_string(stajIdSeq_.load()) +
                      ", szpgosIdSeq=" + std::to_string(szpgosIdSeq_.load()) +
                      ", workActivityIdSeq=" + std::to_string(workActivityIdSeq_.load()) + ", currentReport=";
    // Takes the lock itself, so toString must not hold mutex_ at this point.
    auto report = getCurrentReport();
    out += report ? report->toString() : "null";
    out += ", mirtEfs1Mapper=MirtEfs1MapperImpl)";
    return out;
}

}  // namespace mirt::offline
