/*
 * Fills one report step by step: each method numbers or merges what it is given, moves it into
 * `report_` and in most cases logs it. create comes first, as it obtains the report's id that
 * later log lines show, and addDsv must come before saveDsvPersons. The id counters live as long
 * as the builder, so numbering continues from one batch of persons to the next.
 */
#include "reading/ReportBuilder.h"

#include "values/IllegalStateException.h"
#include "values/ValueText.h"

#include <iterator>
#include <string>
#include <utility>

namespace mirt::reading {

// Log arguments of optional values: the value or "null".
using values::valueText;

void ReportBuilder::create(report::records::Efs1Dto header) {
    report_.setHeader(std::move(header), ids_.nextReport());
    // Logged from the report, since the header has been moved away.
    log_.info("EFS-1 создан в памяти: processId={}, efs1Id={}, dnpId={}", valueText(report_.processId),
              valueText(report_.efs1Id), valueText(report_.dnpId));
}

void ReportBuilder::update(const report::records::Efs1Dto& header) {
    // Without a header there is nothing to merge into, so the given one is copied whole, absent
    // fields included.
    if (!report_.efs1Dto)
        report_.efs1Dto = header;
    else
        mirtEfs1Mapper_.updateEfs(header, *report_.efs1Dto);
    log_.debug("EFS-1 обновлен в памяти: processId={}, efs1Id={}", valueText(header.processId), valueText(header.id));
}

void ReportBuilder::number(report::records::PersonDto& person) {
    // Counters grow before use and run on across persons: if the first person has two `szvstajs`
    // entries, they get 1 and 2, and the next person's first gets 3.
    person.id = ++lastPersonId_;
    if (person.szvtd && person.szvtd->workActivityList) {
        for (auto& event : *person.szvtd->workActivityList) event.id = ++lastWorkActivityId_;
    }
    // An absent list becomes an empty one, here and for `szpgoses`; an absent workActivityList
    // stays absent.
    if (!person.szvstajs)
        person.szvstajs.emplace();
    else
        for (auto& staj : *person.szvstajs) staj.id = ++lastStajId_;
    if (!person.szpgoses)
        person.szpgoses.emplace();
    else
        for (auto& gos : *person.szpgoses) gos.id = ++lastSzpgosId_;
}

void ReportBuilder::savePersons(std::vector<report::records::PersonDto> persons) {
    if (persons.empty()) return;
    const std::size_t count = persons.size();
    // Tested for the whole batch before anything is numbered, so a refused batch leaves the
    // counters and the report as they were.
    if (report_.persons.size() + count > report::ReportPersons::max_size())
        throw values::IllegalStateException("Слишком много ЗЛ в отчёте: " +
                                            std::to_string(report_.persons.size() + count));
    for (auto& person : persons) number(person);
    for (auto& person : persons) report_.persons.push_back(std::move(person));
    log_.info("Сохранены ЗЛ в памяти: efs1Id={}, count={}", valueText(report_.efs1Id), count);
}

bool ReportBuilder::savePersonBatches(report::ReportPersons& persons, std::span<const std::size_t> batchEnds,
                                      const std::function<void(std::size_t)>& onBatch) {
    if (persons.empty()) return true;
    if (!report_.persons.empty()) return false;
    // The caller's list takes over the report's empty one.
    report_.persons.swap(persons);
    std::size_t from = 0;
    // Ends are exclusive and must ascend: {3, 5} numbers indexes 0 to 2, then 3 and 4, and reports
    // sizes 3 and 2. Persons past the last end get no number, so the ends must reach the list's
    // size, a short last batch included.
    for (const std::size_t end : batchEnds) {
        for (std::size_t i = from; i < end && i < report_.persons.size(); ++i) number(report_.persons.at(i));
        log_.info("Сохранены ЗЛ в памяти: efs1Id={}, count={}", valueText(report_.efs1Id), end - from);
        onBatch(end - from);
        from = end;
    }
    return true;
}

void ReportBuilder::addOss(std::optional<report::records::OssDto> oss) {
    if (!oss) return;
    report_.ossList.push_back(std::move(*oss));
    log_.info("Сохранен блок ОСС в памяти: efs1Id={}", valueText(report_.efs1Id));
}

std::int64_t ReportBuilder::addDsv(report::records::DsvDto dsv) {
    // Kept apart because the record is moved into the list before its id is logged and returned.
    const std::int64_t dsvId = ids_.nextPaymentRecord();
    dsv.id = dsvId;
    report_.dsvList.push_back(std::move(dsv));
    log_.debug("Сохранен блок ДСВ в памяти: efs1Id={}, dsvId={}", valueText(report_.efs1Id), dsvId);
    return dsvId;
}

void ReportBuilder::saveDsvPersons(std::int64_t dsvId, std::vector<report::records::DsvRegistryDto> persons) {
    const std::size_t count = persons.size();
    // The record is found by position, not by `dsvId`, which is only logged; back() needs at least
    // one addDsv before it. Repeated calls append to the same registry.
    auto& registry = report_.dsvList.back().dsvRegistry;
    // Created even when `persons` is empty, so the record then has an empty registry, not an
    // absent one.
    if (!registry) registry.emplace();
    registry->insert(registry->end(), std::make_move_iterator(persons.begin()), std::make_move_iterator(persons.end()));
    log_.debug("Сохранены ЗЛ ДСВ в памяти: dsvId={}, count={}", dsvId, count);
}

void ReportBuilder::saveDnpBasis(std::vector<report::records::BasisDnpDto> bases) {
    const std::size_t count = bases.size();
    auto& list = report_.dnpBasisList;
    list.insert(list.end(), std::make_move_iterator(bases.begin()), std::make_move_iterator(bases.end()));
    log_.debug("Сохранен блок ДНП в памяти: efs1Id={}, count={}", valueText(report_.dnpId), count);
}

void ReportBuilder::savePersonCount(const report::records::SavePersonCountRequestDto& request) {
    // The counts are kept in the header, so one is made if none has been set yet.
    if (!report_.efs1Dto) report_.efs1Dto.emplace();
    mirtEfs1Mapper_.updatePersonCount(request, *report_.efs1Dto);
    log_.info("Сохранены данные по количеству ЗЛ в памяти: efs1Id={}, personCount={}, td={}, staj={}, szpgos={}",
              valueText(request.efs1Id), valueText(request.personCount), valueText(request.quantityPersonTd),
              valueText(request.quantityPersonStaj), valueText(request.quantityPersonSzpgos));
}

// Replaces both together: the index is built over these very positions, so the two must come from
// the same walk.
void ReportBuilder::saveMetadata(std::shared_ptr<::mirt::report::ElementPositions> positions,
                                 std::shared_ptr<const ::mirt::report::ElementPositionIndex> index) {
    report_.metaDataList = std::move(positions);
    report_.metaDataIndex = std::move(index);
}

}  // namespace mirt::reading
