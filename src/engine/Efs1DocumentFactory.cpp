/*
 * Gathers what Efs1Mapper needs from the source data: the header, a metadata root and the payment
 * list, then leaves the mapping to it.
 */
#include "engine/Efs1DocumentFactory.h"

#include <stdexcept>

#include "model/HeaderMetaImpl.h"

namespace mirt::engine {

std::unique_ptr<rules::framework::Efs1Document> Efs1DocumentFactory::createEfs1Validation(
    const engine::Efs1ValidationSourceData& source) const {
    log_.info("Создание документа ЕФС-1 для валидации по processId={}, documentId={}",
              source.processId.value_or("null"), source.documentId ? std::to_string(*source.documentId) : "null");
    if (!source.efs1Dto) throw std::invalid_argument("efs1Dto is absent");
    const auto& header = *source.efs1Dto;
    // A missing document id becomes report id 0 in the metadata.
    const std::int64_t reportId = source.documentId.value_or(0);
    auto root = model::Efs1MetaImpl::create({source.positionIndex, reportId}, &metadataMapper_);
    // A separately supplied payment list wins over the header's own; with neither the pointer is
    // null.
    const auto* dsvList = source.dsvList ? source.dsvList.get() : header.dsvList ? &*header.dsvList : nullptr;
    // Holds pointers into source, which must stay alive until toEfs1 returns.
    report::Efs1Szv szv{header.dnp ? &*header.dnp : nullptr, dsvList};
    return efs1Mapper_.toEfs1(header, std::move(root), szv, mdmCacheService_, source.ossDto.get(),
                              manageErrorParameters_, source.documentChannel, source.integrationValidationEnabled,
                              adapter_, ruleAssembly_);
}

}  // namespace mirt::engine
