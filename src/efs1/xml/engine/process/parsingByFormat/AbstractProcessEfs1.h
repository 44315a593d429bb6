#pragma once

#include "common/time/DateTime.h"
#include "efs1/xml/engine/port/aggregate/Efs1AggregatePort.h"
#include "efs1/xml/engine/port/aggregate/XmlMetadataPort.h"
#include "efs1/xml/engine/process/FormatReading.h"
#include "efs1/xml/engine/process/ProcessFormatService.h"
#include "efs1/xml/engine/process/parsingByFormat/PersonTally.h"
#include "efs1/xml/engine/process/parsingByFormat/PrefetchedReading.h"
#include "efs1/xml/engine/xml/DocumentFormat.h"
#include "xml/metadata/ElementPathTable.h"
#include "xml/parse/ReportInput.h"
#include "xml/parse/XmlValidationService.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>

namespace efs1::xml::engine::process::parsingByFormat {

// The readers and mappers of a format; null for a format whose schema records are not built yet.
const FormatReading* formatReadingFor(xml::DocumentFormat format);

// The schema check and the reads of a report begun by AbstractProcessEfs1::startEfs1File, on
// threads of their own, before the report's format is confirmed: nothing is logged or stored until
// processEfs1File takes them over. Destruction stops the reads and waits for both.
class StartedCheck final : public ProcessFormatService::StartedWork {
public:
    // With `oneParse` the schema check's parse feeds the reads too, on one thread; otherwise the
    // reads have a parse of their own beside it. Given the document's file, the memory of the
    // bytes that every parse has read goes back to it as they read on (DocumentFile::giveBackBefore).
    StartedCheck(const ::xml::parse::XmlValidationService& validationService, xml::DocumentFormat format,
                 const FormatReading& reading, std::string_view document, bool isDraft,
                 const ::xml::metadata::ElementPathTable& pathTable, bool oneParse, ReadingLimits limits = {},
                 const common::file::DocumentFile* file = nullptr);
    ~StartedCheck() override;

    // The recognition pass fed by the reads' parse, when it read the whole report.
    std::optional<std::optional<std::string>> recognitionCode() const override;

    // Begun with these arguments (the same bytes, not only equal ones).
    bool startedFor(const ::xml::parse::XmlValidationService& validationService, xml::DocumentFormat format,
                    std::string_view document, bool isDraft) const;

private:
    friend class AbstractProcessEfs1;

    const ::xml::parse::XmlValidationService& validationService_;
    xml::DocumentFormat format_;
    std::string_view document_;
    bool isDraft_;
    // Before the parses: it sees them begin.
    const std::unique_ptr<::xml::parse::ReadProgress> progress_;
    std::future<void> schemaCheck_;
    const std::unique_ptr<::xml::parse::ReportPass> recognition_;
    // Declared after the check and the pass it feeds: stopped and waited for first.
    PrefetchedReading reading_;
};

// The reading run shared by the six format reading services (ProcessEfs1FormatService), given
// the readers and mappers of a format. Stage 1 of a check, after recognition and the schema
// check have passed: the root read
// without repeated blocks and stored as the header, the persons, the payment records with their
// registries, the early-pension bases and the contributions section streamed into the store,
// the element metadata recorded, the header completed. Every pass is one linear pass over the
// bytes; with the schema check the passes read at the same time as the check, but everything is
// saved on the calling thread, in document order and only after the check passed, so the store's
// content does not depend on timing or thread counts.
class AbstractProcessEfs1 {
public:
    using Clock = std::function<common::time::OffsetDateTime()>;

    AbstractProcessEfs1(port::aggregate::Efs1AggregatePort& efs1AggregatePort,
                        port::aggregate::XmlMetadataPort& xmlMetadataPort,
                        const ::xml::metadata::ElementPathTable& pathTable, ReadingLimits limits,
                        Clock clock = moscowNow);

    // Reads the report and answers the stored report's id. `fileName` becomes the header's
    // currentDocumentUuid. Reading failures (xml::parse::exception::XmlDocumentUnmarshalException),
    // mapper and store failures pass to the caller after their log line; a contributions section
    // the mapper refuses ends in common::exception::XsdDocumentException. A format without built
    // readers fails with std::invalid_argument.
    std::int64_t read(xml::DocumentFormat format, std::string_view document, const std::string& processId,
                      const std::string& fileName, bool isDraft = false);

    // The whole run with its first step, the schema check of the format: any failure of the
    // check ends in common::exception::XsdDocumentException
    // "Документ c process_id=<processId> содержит ошибки в XSD схеме." and nothing is stored.
    // With `started` begun for the same arguments, the check and reads it began are used.
    std::int64_t processEfs1File(const ::xml::parse::XmlValidationService& validationService, xml::DocumentFormat format,
                                 std::string_view document, const std::string& processId, const std::string& fileName,
                                 bool isDraft = false, std::unique_ptr<StartedCheck> started = nullptr);

    // Begins the schema check and the reads of processEfs1File; null for a format without built
    // readers. The document outlives what it answers. With one core to run on (unless `oneParse`
    // says otherwise) the check's parse feeds the reads: the work of one parse less; with more,
    // two parses side by side end sooner. `file`, when given, is the document's file, which gets
    // the memory of the bytes read back (StartedCheck); it is asked to take them back before the
    // document is read otherwise.
    std::unique_ptr<StartedCheck> startEfs1File(const ::xml::parse::XmlValidationService& validationService,
                                                xml::DocumentFormat format, std::string_view document, bool isDraft,
                                                std::optional<bool> oneParse = std::nullopt,
                                                const common::file::DocumentFile* file = nullptr);

    // The same with the readers given (tests, formats wired by hand).
    std::int64_t read(const FormatReading& reading, std::string_view document, const std::string& processId,
                      const std::string& fileName, bool isDraft = false);

    // The current time at Moscow's offset.
    static common::time::OffsetDateTime moscowNow();

    // documentSection: the present sections in their fixed order.
    static std::string joinSections(const std::vector<std::string>& sectionsInFirstAdditionOrder);

private:
    struct Sections {
        std::vector<std::string> firstAdded;
        void add(std::string_view label);
    };

    // The persons in batches, tallied; answers the tally, with the SNILS the payment records add to.
    PersonTally getAndSavePersons(const FormatReading& reading, std::string_view document, std::int64_t efs1Id,
                                  Sections& sections, const PrefetchedReading* prefetched);
    bool saveDsv(const FormatReading& reading, std::string_view document, std::int64_t efs1Id, Sections& sections,
                 PersonTally& persons);
    void savePersonCount(std::int64_t efs1Id, std::int32_t personCount, std::int32_t quantityPersonTd,
                         std::int32_t quantityPersonStaj, std::int32_t quantityPersonSzpgos,
                         std::int32_t numberTdSections, std::int32_t numberStajSections,
                         std::int32_t numberSzpgosSections);
    // Hand a batch to the store and empty it.
    void saveDsvRegistry(std::vector<efs1::register_::dto::dsv::DsvRegistryDto>& batch, std::int64_t dsvId);
    void saveDnpBasisList(const FormatReading& reading, std::string_view document, std::int64_t dnpId);
    void saveDnpBasisBatch(std::vector<efs1::register_::dto::dnp::BasisDnpDto>& batch, std::int64_t dnpId);
    // The element positions of the prefetched walk (else of a walk made here) with their index,
    // given the report id and handed to the report at once; the batches of limitSavedMeta they
    // would have been saved in are logged as before.
    void getAndSaveMetadata(std::string_view document, std::int64_t efs1Id, const PrefetchedReading* prefetched);
    std::int64_t run(const FormatReading& reading, std::string_view document, const std::string& processId,
                     const std::string& fileName, bool isDraft, const PrefetchedReading* prefetched);

    port::aggregate::Efs1AggregatePort& efs1AggregatePort_;
    port::aggregate::XmlMetadataPort& xmlMetadataPort_;
    const ::xml::metadata::ElementPathTable& pathTable_;
    ReadingLimits limits_;
    Clock clock_;
};

}  // namespace efs1::xml::engine::process::parsingByFormat
