/*
 * Loads a report file, recognises its format and checks it against the schema set, then stores a
 * header built from the call's arguments, the format and constants. The document's bytes serve
 * only recognition and the schema check; nothing from its contents reaches the header. A failure
 * in any of these steps throws before the store is touched, so no header is left behind for a
 * refused file.
 */
#include "mirt/reading/HeaderOnlyEfs1ProcessService.h"

#include "common/IllegalStateException.h"
#include "common/logging/Logger.h"
#include "efs1/xml/engine/process/DocumentFormatSelection.h"
#include "efs1/xml/engine/process/parsingByFormat/SchemaCheckStep.h"

namespace mirt::reading {

namespace {

using efs1::xml::engine::xml::DocumentFormat;

const common::logging::Logger kLog{"mirt.reading.HeaderOnlyEfs1ProcessService"};

// Both AF2 formats are listed by hand; a format not named here is treated as printable and not AF2
// by headerWithoutRoot.
bool isAf2(DocumentFormat format) {
    return format == DocumentFormat::FORMAT_2022_09_22 || format == DocumentFormat::FORMAT_2024_01_01_AF_2;
}

// The format version a header carries: the date of the format code ("2026-01-01").
std::string formatVersion(DocumentFormat format) {
    const std::string_view code = efs1::xml::engine::xml::format(format);
    // Takes what follows the first slash: a code ending in "/2026-01-01" gives "2026-01-01".
    // Without a slash, find returns npos, npos + 1 wraps to 0, and the whole code is returned.
    return std::string(code.substr(code.find('/') + 1));
}

}  // namespace

app::port::ParsingResponse HeaderOnlyEfs1ProcessService::processEfs1(
    const std::string& currentDocumentUuid, const std::string& processId, std::int64_t uppId,
    const common::time::OffsetDateTime& applicationDate, bool isDraft, const std::string& regNumberOfAppeal,
    const common::time::OffsetDateTime& registrationDate) {
    kLog.info("Обработка файла {} с данными ЕФС-1", currentDocumentUuid);
    // Declared outside the block because the header, the log line and the response still need it
    // after the document is gone. It is assigned before any use, since the block is left early
    // only by an exception.
    DocumentFormat format;
    {
        // The block ends the document's lifetime before the header is built and stored, so the
        // file's bytes are not held during the store call.
        const common::file::MemoryDocumentFile document = inputDocumentLoaderPort_.loadFile(currentDocumentUuid);
        format = efs1::xml::engine::process::getDocumentFormat(document.bytes());
        const auto* validationService = validationServices_.find(format);
        if (validationService == nullptr) {
            kLog.error("Не существует сервиса для формата {}!", efs1::xml::engine::xml::format(format));
            throw common::IllegalStateException("Не существует сервиса для формата!");
        }
        efs1::xml::engine::process::parsingByFormat::checkDocumentSchema(*validationService, document.bytes(),
                                                                          processId);
    }
    auto header = headerWithoutRoot(format, currentDocumentUuid, uppId, applicationDate, processId, regNumberOfAppeal,
                                    registrationDate);
    // headerWithoutRoot takes no draft argument and sets false, so the flag has to be raised here,
    // before the header is moved into the store.
    if (isDraft) header.isDraft = true;
    // The header is given up to the store; from here on the id is taken from the returned object.
    // The warning follows this call, so it appears only when storing did not throw.
    const auto created = efs1AggregatePort_.create(std::move(header));
    kLog.warn("Чтение содержимого отчёта не подключено: сохранён только заголовок проверки, сведения о страхователе, "
              "ЗЛ, ДСВ, ДНП и ОСС не прочитаны: processId={}, format={}",
              processId, efs1::xml::engine::xml::name(format));
    // A stored header that comes back without an id is reported as documentId 0.
    return {.documentId = created.id.value_or(0), .documentFormat = format};
}

efs1::register_::dto::Efs1Dto HeaderOnlyEfs1ProcessService::headerWithoutRoot(
    DocumentFormat format, const std::string& currentDocumentUuid, std::int64_t uppId,
    const common::time::OffsetDateTime& applicationDate, const std::string& processId,
    const std::string& regNumberOfAppeal, const common::time::OffsetDateTime& registrationDate) {
    efs1::register_::dto::Efs1Dto h;
    h.tlkStatus = 2;
    h.currentDocumentUuid = currentDocumentUuid;
    h.formatVersion = formatVersion(format);
    h.uppId = uppId;
    h.processId = processId;
    h.applicationDate = applicationDate;
    h.registrationDate = registrationDate;
    h.isDraft = false;
    h.regNumberOfAppeal = regNumberOfAppeal;
    h.isShortReport = false;
    // The two flags are always opposite: FORMAT_2024_01_01_AF_2 gives isAvailableForPrinting false
    // and isAf2Format true.
    h.isAvailableForPrinting = !isAf2(format);
    h.isAf2Format = isAf2(format);
    // From here on the counters are set to zero and the flags to fixed values, so they are present
    // in the stored header, unlike the employer fields, which are left unset.
    h.quantityPersonTd = 0;
    h.quantityPersonStaj = 0;
    h.quantityPersonSzpgos = 0;
    h.isOssExists = false;
    h.isDsv3Exists = false;
    h.dsvValid = true;
    h.isGosValid = true;
    h.wasProcessedIls = false;
    h.quantityValidPersonTd = 0;
    h.quantityValidPersonStaj = 0;
    h.quantityValidPersonSzpgos = 0;
    h.numberTdSections = 0;
    h.numberTdValidSections = 0;
    h.numberStajSections = 0;
    h.numberStajValidSections = 0;
    h.numberSzpgosSections = 0;
    h.numberSzpgosValidSections = 0;
    return h;
}

}  // namespace mirt::reading
