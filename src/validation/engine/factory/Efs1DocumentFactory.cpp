/*
 * Turns the source data of one run into the validation document: it logs the run, creates the
 * metadata root from the position index and report id, picks the payment list and passes
 * everything to the mapper.
 */
#include "validation/engine/factory/Efs1DocumentFactory.h"

#include <stdexcept>

#include "validation/core/document/efs1/metaImpl/HeaderMetaImpl.h"

namespace validation::engine::factory {

std::unique_ptr<core::validators::Efs1Document> Efs1DocumentFactory::createEfs1Validation(
    const port::source::Efs1ValidationSourceData& source) const {
    log_.info("Создание документа ЕФС-1 для валидации по processId={}, documentId={}",
              source.processId.value_or("null"), source.documentId ? std::to_string(*source.documentId) : "null");
    // Must come before the dereference below; the log line above is written even for a run that
    // ends here.
    if (!source.efs1Dto) throw std::invalid_argument("efs1Dto is absent");
    const auto& header = *source.efs1Dto;
    const std::int64_t reportId = source.documentId.value_or(0);
    auto root =
        core::document::efs1::metaImpl::Efs1MetaImpl::create({source.positionIndex, reportId}, &metadataMapper_);
    // The source's list wins even when it is empty, the header's serves only when that pointer is
    // null, and with neither a null goes on.
    const auto* dsvList = source.dsvList ? source.dsvList.get() : header.dsvList ? &*header.dsvList : nullptr;
    model::Efs1Szv szv{header.dnp ? &*header.dnp : nullptr, dsvList};
    return efs1Mapper_.toEfs1(header, std::move(root), szv, mdmCacheService_, source.ossDto.get(), manageErrorParameters_,
                              source.documentChannel, source.integrationValidationEnabled, adapter_, ruleAssembly_);
}

}  // namespace validation::engine::factory
