#include "mirt/offline/InMemoryEfs1AggregatePort.h"

#include "common/IllegalStateException.h"

namespace mirt::offline {

namespace {

// Log argument of an optional value: the value or "null".
template <class T>
std::string shown(const std::optional<T>& v) {
    if (!v) return "null";
    if constexpr (std::is_same_v<T, std::string>) return *v;
    else return std::to_string(*v);
}

}  // namespace

bool InMemoryEfs1AggregatePort::existEfs1ByProcessId(const std::optional<std::string>& processId) const {
    return storage_.existsByProcessId(processId);
}

InMemoryEfs1AggregatePort::Efs1Dto InMemoryEfs1AggregatePort::getEfs1ByProcessId(
    const std::optional<std::string>& processId) const {
    auto report = storage_.getByProcessId(processId);
    if (!report || !report->efs1Dto)
        throw common::IllegalStateException("EFS-1 не найден в памяти processId=" + shown(processId));
    return *report->efs1Dto;
}

efs1::register_::dto::Efs1CreateResponseDto InMemoryEfs1AggregatePort::create(Efs1Dto header) {
    auto state = storage_.create(std::move(header));
    log_.info("EFS-1 создан в памяти: processId={}, efs1Id={}, dnpId={}", shown(state->processId),
              shown(state->efs1Id), shown(state->dnpId));
    return efs1::register_::dto::Efs1CreateResponseDto{.id = state->efs1Id, .dnpId = state->dnpId};
}

void InMemoryEfs1AggregatePort::update(const Efs1Dto& header) {
    storage_.update(header);
    log_.debug("EFS-1 обновлен в памяти: processId={}, efs1Id={}", shown(header.processId), shown(header.id));
}

void InMemoryEfs1AggregatePort::savePersons(std::optional<std::int64_t> efs1Id,
                                            std::vector<efs1::register_::dto::person::PersonDto> persons) {
    if (persons.empty()) return;
    std::size_t count = persons.size();
    storage_.savePersons(std::move(persons));
    log_.info("Сохранены ЗЛ в памяти: efs1Id={}, count={}", shown(efs1Id), count);
}

void InMemoryEfs1AggregatePort::addEfs1Oss(std::optional<std::int64_t> efs1Id,
                                           std::optional<efs1::register_::dto::oss::OssDto> oss) {
    if (!oss) return;
    storage_.saveOss(std::move(*oss));
    log_.info("Сохранен блок ОСС в памяти: efs1Id={}", shown(efs1Id));
}

std::int64_t InMemoryEfs1AggregatePort::addEfs1Dsv(std::optional<std::int64_t> efs1Id,
                                                   efs1::register_::dto::dsv::DsvDto dsv) {
    std::int64_t dsvId = storage_.nextDsvId();
    dsv.id = dsvId;
    storage_.saveDsv(std::move(dsv));
    log_.debug("Сохранен блок ДСВ в памяти: efs1Id={}, dsvId={}", shown(efs1Id), dsvId);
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
    log_.debug("Сохранен блок ДНП в памяти: efs1Id={}, count={}", shown(efs1Id), count);
}

void InMemoryEfs1AggregatePort::savePersonCount(const efs1::register_::dto::SavePersonCountRequestDto& request) {
    storage_.savePersonCount(request);
    log_.info("Сохранены данные по количеству ЗЛ в памяти: efs1Id={}, personCount={}, td={}, staj={}, szpgos={}",
              shown(request.efs1Id), shown(request.personCount), shown(request.quantityPersonTd),
              shown(request.quantityPersonStaj), shown(request.quantityPersonSzpgos));
}

}  // namespace mirt::offline
