/*
 * Gathers what a validation run needs from a report in memory, after checking that the report
 * belongs to the requested process and has a header. The result mostly points into the report, so
 * the report must outlive it.
 */
#include "engine/Efs1ValidationSourcePort.h"

#include "values/IllegalStateException.h"
#include "values/ValueText.h"

#include <memory>
#include <utility>

namespace mirt::engine {

namespace {

// The report's own records; the check keeps the report for the whole run.
template <class T>
std::shared_ptr<T> borrowed(T& record) {
    // The aliasing constructor with an empty owner gives a pointer that counts no references and
    // never deletes the record.
    return std::shared_ptr<T>(std::shared_ptr<void>(), &record);
}

}  // namespace

Efs1ValidationSourceData Efs1ValidationSourcePort::load(::mirt::report::Report& report,
                                                        const std::optional<std::string>& processId) const {
    const std::string shownId = processId.value_or("null");
    // Optionals are compared, so an absent id matches only an absent id.
    if (report.processId != processId)
        throw values::IllegalStateException("Отчёт для валидации не найден в памяти, processId=" + shownId);
    if (!report.efs1Dto) throw values::IllegalStateException("EFS-1 DTO отсутствует в памяти, processId=" + shownId);
    auto& header = *report.efs1Dto;
    if (header.dnp) header.dnp->basisDnpList = report.dnpBasisList;

    Efs1ValidationSourceData data;
    data.processId = processId;
    data.documentId = header.id;
    // A header without this id yields 0, so the engine's later check finds a value.
    data.uppId = header.uppId.value_or(0);
    data.efs1Dto = borrowed(header);
    if (!report.ossList.empty()) data.ossDto = borrowed(std::as_const(report.ossList.front()));
    data.dsvList = borrowed(std::as_const(report.dsvList));
    data.documentChannel = "OFFLINE";
    // The header's stated count wins over the number of records held, and the two may differ.
    data.personsCount = header.personsCount ? *header.personsCount : static_cast<std::int32_t>(report.persons.size());
    data.integrationValidationEnabled = false;
    data.positionIndex = report.metaDataIndex.get();
    log_.info("Подготовлен offline source для validator: processId={}, efs1Id={}, personsCount={}", shownId,
              values::valueText(header.id), *data.personsCount);
    return data;
}

}  // namespace mirt::engine
