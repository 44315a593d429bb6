/*
 * Loads a report file, recognises its format, checks it against that format's schema set and then
 * has the reading run store its contents. Each step depends on the one before: the format picks
 * the schema set and is passed on to the run, and the bytes are shared by all steps. The caller
 * gets the stored document's id together with the format.
 */
#include "mirt/reading/Efs1ReadingService.h"

#include "common/IllegalStateException.h"
#include "common/logging/Logger.h"
#include "efs1/xml/engine/process/DocumentFormatSelection.h"
#include "efs1/xml/engine/process/parsingByFormat/SchemaCheckStep.h"

namespace mirt::reading {

namespace {
const common::logging::Logger kLog{"mirt.reading.Efs1ReadingService"};
}

app::port::ParsingResponse Efs1ReadingService::processEfs1(const std::string& currentDocumentUuid,
                                                           const std::string& processId, std::int64_t,
                                                           const common::time::OffsetDateTime&, bool isDraft,
                                                           const std::string&, const common::time::OffsetDateTime&) {
    kLog.info("Обработка файла {} с данными ЕФС-1", currentDocumentUuid);
    // Held in a local until the return, because the format recognition, the schema check and the
    // reading run all work on its bytes.
    const common::file::MemoryDocumentFile document = inputDocumentLoaderPort_.loadFile(currentDocumentUuid);
    const auto format = efs1::xml::engine::process::getDocumentFormat(document.bytes());
    const auto* validationService = validationServices_.find(format);
    if (validationService == nullptr) {
        kLog.error("Не существует сервиса для формата {}!", efs1::xml::engine::xml::format(format));
        throw common::IllegalStateException("Не существует сервиса для формата!");
    }
    // Must come before the read: a schema failure throws here, so the reading run is not started
    // for that document.
    efs1::xml::engine::process::parsingByFormat::checkDocumentSchema(*validationService, document.bytes(), processId);
    const std::int64_t id = abstractProcessEfs1_.read(format, document.bytes(), processId, currentDocumentUuid, isDraft);
    return {.documentId = id, .documentFormat = format};
}

}  // namespace mirt::reading
