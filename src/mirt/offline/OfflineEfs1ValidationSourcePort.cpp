/*
 * Assembles the input of a validation run from the stored report, found by process id alone; the
 * second id is ignored. It fails when the report or its header is absent, since the rest is built
 * on both.
 */
#include "mirt/offline/OfflineEfs1ValidationSourcePort.h"

#include "common/IllegalStateException.h"
#include "common/record/ValueText.h"

namespace mirt::offline {

validation::engine::port::source::Efs1ValidationSourceData OfflineEfs1ValidationSourcePort::load(
    const std::optional<std::string>& processId, std::optional<std::int64_t>) {
    const std::string shownId = processId.value_or("null");
    auto report = storage_.getByProcessId(processId);
    if (!report) throw common::IllegalStateException("Отчёт для валидации не найден в памяти, processId=" + shownId);
    if (!report->efs1Dto) throw common::IllegalStateException("EFS-1 DTO отсутствует в памяти, processId=" + shownId);
    auto& header = *report->efs1Dto;
    // Assigned, not appended, so a repeated load leaves the same list.
    if (header.dnp) header.dnp->basisDnpList = report->dnpBasisList;

    validation::engine::port::source::Efs1ValidationSourceData data;
    data.processId = processId;
    data.documentId = header.id;
    data.uppId = header.uppId.value_or(0);
    // Points at the header but shares ownership of the report, so the report stays alive as long
    // as this pointer does; the contributions and payment pointers work the same way.
    data.efs1Dto = std::shared_ptr<efs1::register_::dto::Efs1Dto>(report, &header);
    if (!report->ossList.empty())
        data.ossDto = std::shared_ptr<const efs1::register_::dto::oss::OssDto>(report, &report->ossList.front());
    data.dsvList = std::shared_ptr<const std::vector<efs1::register_::dto::dsv::DsvDto>>(report, &report->dsvList);
    data.documentChannel = "OFFLINE";
    // A count given in the header wins over the number of persons stored.
    data.personsCount = header.personsCount ? *header.personsCount : static_cast<std::int32_t>(report->persons.size());
    data.integrationValidationEnabled = false;
    log_.info("Подготовлен offline source для validator: processId={}, efs1Id={}, personsCount={}", shownId,
              common::record::valueText(header.id), *data.personsCount);
    return data;
}

}  // namespace mirt::offline
