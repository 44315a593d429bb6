/*
 * Passes the parts of a report to the in-memory store and logs what was saved. The header is
 * created first and can later be replaced through update; persons, contributions, payment records
 * and pension bases follow as separate calls. Sections are moved into the store, so whatever the
 * log needs from them is read beforehand. In the calls that save sections, the efs1Id argument
 * serves the log alone and does not select a report.
 */
#include "mirt/offline/InMemoryEfs1AggregatePort.h"

#include "common/IllegalStateException.h"
#include "common/record/ValueText.h"

#include <type_traits>

namespace mirt::offline {

// Log arguments of optional values: the value or "null".
using common::record::valueText;

bool InMemoryEfs1AggregatePort::existEfs1ByProcessId(const std::optional<std::string>& processId) const {
    return storage_.existsByProcessId(processId);
}

InMemoryEfs1AggregatePort::Efs1Dto InMemoryEfs1AggregatePort::getEfs1ByProcessId(
    const std::optional<std::string>& processId) const {
    auto report = storage_.getByProcessId(processId);
    // A missing report and a report without a header fail alike.
    if (!report || !report->efs1Dto)
        throw common::IllegalStateException("EFS-1 не найден в памяти processId=" + valueText(processId));
    // The caller gets a copy; changes to it reach the store through update.
    return *report->efs1Dto;
}

efs1::register_::dto::Efs1CreateResponseDto InMemoryEfs1AggregatePort::create(Efs1Dto header) {
    // The ids in the log and in the answer are read from the stored state, because header has been
    // moved from.
    auto state = storage_.create(std::move(header));
    log_.info("EFS-1 создан в памяти: processId={}, efs1Id={}, dnpId={}", valueText(state->processId),
              valueText(state->efs1Id), valueText(state->dnpId));
    return efs1::register_::dto::Efs1CreateResponseDto{.id = state->efs1Id, .dnpId = state->dnpId};
}

void InMemoryEfs1AggregatePort::update(const Efs1Dto& header) {
    storage_.update(header);
    log_.debug("EFS-1 обновлен в памяти: processId={}, efs1Id={}", valueText(header.processId), valueText(header.id));
}

void InMemoryEfs1AggregatePort::savePersons(std::optional<std::int64_t> efs1Id,
                                            std::vector<efs1::register_::dto::person::PersonDto> persons) {
    if (persons.empty()) return;
    // Taken before the move, after which the vector's size can no longer be relied on.
    std::size_t count = persons.size();
    storage_.savePersons(std::move(persons));
    log_.info("Сохранены ЗЛ в памяти: efs1Id={}, count={}", valueText(efs1Id), count);
}

bool InMemoryEfs1AggregatePort::savePersonBatches(std::optional<std::int64_t> efs1Id, PersonList& persons,
                                                  std::span<const std::size_t> batchEnds,
                                                  const std::function<void(std::size_t)>& onBatch) {
    // The list is handed over whole instead of person by person, which needs both names to mean
    // the same type.
    static_assert(std::is_same_v<PersonList, StoredPersons>);
    // Nothing to save counts as success: the store is not touched and onBatch is not called.
    if (persons.empty()) return true;
    // When the store declines the list, the caller gets false before any numbering or callback has
    // happened.
    if (!storage_.takePersons(persons)) return false;
    std::size_t from = 0;
    // The values are exclusive ends and must ascend, because end - from is unsigned and would
    // wrap. Ends of 1000 and 2500 give the slices 0 to 1000 and 1000 to 2500, so onBatch receives
    // 1000 and then 1500.
    for (const std::size_t end : batchEnds) {
        storage_.numberTakenPersons(from, end);
        log_.info("Сохранены ЗЛ в памяти: efs1Id={}, count={}", valueText(efs1Id), end - from);
        // Called after the slice is numbered; an exception thrown here leaves the later slices
        // taken but not numbered.
        onBatch(end - from);
        from = end;
    }
    return true;
}

void InMemoryEfs1AggregatePort::addEfs1Oss(std::optional<std::int64_t> efs1Id,
                                           std::optional<efs1::register_::dto::oss::OssDto> oss) {
    if (!oss) return;
    storage_.saveOss(std::move(*oss));
    log_.info("Сохранен блок ОСС в памяти: efs1Id={}", valueText(efs1Id));
}

std::int64_t InMemoryEfs1AggregatePort::addEfs1Dsv(std::optional<std::int64_t> efs1Id,
                                                   efs1::register_::dto::dsv::DsvDto dsv) {
    std::int64_t dsvId = storage_.nextDsvId();
    // Replaces any id the record came with. The same number is returned so that the caller can
    // pass it to saveDsvPersons.
    dsv.id = dsvId;
    storage_.saveDsv(std::move(dsv));
    log_.debug("Сохранен блок ДСВ в памяти: efs1Id={}, dsvId={}", valueText(efs1Id), dsvId);
    return dsvId;
}

void InMemoryEfs1AggregatePort::saveDsvPersons(std::int64_t dsvId,
                                               std::vector<efs1::register_::dto::dsv::DsvRegistryDto> persons) {
    std::size_t count = persons.size();
    storage_.saveDsvPersons(dsvId, std::move(persons));
    log_.debug("Сохранены ЗЛ ДСВ в памяти: dsvId={}, count={}", dsvId, count);
}

void InMemoryEfs1AggregatePort::saveDnpBasis(std::optional<std::int64_t> efs1Id,
                                             std::vector<efs1::register_::dto::dnp::BasisDnpDto> bases) {
    std::size_t count = bases.size();
    storage_.saveDnpBasis(std::move(bases));
    log_.debug("Сохранен блок ДНП в памяти: efs1Id={}, count={}", valueText(efs1Id), count);
}

void InMemoryEfs1AggregatePort::savePersonCount(const efs1::register_::dto::SavePersonCountRequestDto& request) {
    storage_.savePersonCount(request);
    log_.info("Сохранены данные по количеству ЗЛ в памяти: efs1Id={}, personCount={}, td={}, staj={}, szpgos={}",
              valueText(request.efs1Id), valueText(request.personCount), valueText(request.quantityPersonTd),
              valueText(request.quantityPersonStaj), valueText(request.quantityPersonSzpgos));
}

}  // namespace mirt::offline
