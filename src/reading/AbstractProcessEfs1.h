#pragma once

#include "values/DateTime.h"
#include "report/Report.h"
#include "report/ReportIds.h"
#include "formats/FormatReading.h"
#include "platform/DocumentFile.h"
#include "platform/KeptThreads.h"
#include "reading/PersonTally.h"
#include "reading/PrefetchedReading.h"
#include "formats/DocumentFormat.h"
#include "report/ElementPathTable.h"
#include "xml/ReportInput.h"
#include "xml/XmlValidationService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>

namespace mirt::reading {

class ReportBuilder;

// The readers and mappers of a format; null for a format whose schema records are not built yet.
const formats::FormatReading* formatReadingFor(formats::DocumentFormat format);

// The schema check and the reads of a report begun by AbstractProcessEfs1::startEfs1File before
// the report's format is confirmed: nothing is logged or kept until processEfs1File takes them
// over. Destruction stops the reads and waits for both.
class StartedCheck final {
public:
    // With `oneParse` the schema check's parse feeds the reads too, on the calling thread before
    // the constructor returns (whoever starts the check waits for its reads at once); otherwise the
    // reads have a parse of their own beside it, each on a kept thread (where no thread can be had for
    // the check, as with `oneParse`; for the reads, on the calling thread). Given the document's file,
    // the memory of the bytes that every parse has read goes back to it as they read on
    // (DocumentFile::giveBackBefore).
    StartedCheck(const ::mirt::xml::XmlValidationService& validationService, formats::DocumentFormat format,
                 const formats::FormatReading& reading, std::string_view document,
                 const ::mirt::report::ElementPathTable& pathTable, bool oneParse, ReadingLimits limits = {},
                 const platform::DocumentFile* file = nullptr);
    ~StartedCheck();

    // The recognition pass fed by the reads' parse, when it read the whole report.
    std::optional<std::optional<std::string>> recognitionCode() const;

    // Returns when the schema check passed, or throws what it threw.
    void schemaCheck();

    // Begun with these arguments (the same bytes, not only equal ones).
    bool startedFor(const ::mirt::xml::XmlValidationService& validationService, formats::DocumentFormat format,
                    std::string_view document) const;

private:
    friend class AbstractProcessEfs1;

    // The check's own parse on a kept thread; none where no thread can be had.
    static platform::KeptTask<void> besideTheReads(const ::mirt::xml::XmlValidationService& validationService,
                                                   std::string_view document);

    const ::mirt::xml::XmlValidationService& validationService_;
    formats::DocumentFormat format_;
    std::string_view document_;
    // Before the parses: it sees them begin.
    const std::unique_ptr<::mirt::xml::ReadProgress> progress_;
    // the check's own parse beside the reads; none where it feeds them
    platform::KeptTask<void> schemaCheck_;
    const std::unique_ptr<::mirt::xml::ReportPass> recognition_;
    // Declared after the check and the pass it feeds: stopped and waited for first.
    PrefetchedReading reading_;
};

// The reading run shared by the six format reading services (ProcessFormatService), given
// the readers and mappers of a format. Stage 1 of a check, after recognition and the schema
// check have passed: the root read
// without repeated blocks as the header, the persons, the payment records with their registries,
// the early-pension bases and the contributions section put into the report, the element
// positions recorded, the header completed. Every pass is one linear pass over the bytes; with
// the schema check the passes read at the same time as the check, but everything goes into the
// report on the calling thread, in document order and only after the check passed, so the
// report does not depend on timing or thread counts.
class AbstractProcessEfs1 {
public:
    using Clock = std::function<values::OffsetDateTime()>;

    using Report = report::Report;

    // reportIds: where the report and its payment records take their ids.
    AbstractProcessEfs1(const ::mirt::report::ElementPathTable& pathTable, ReadingLimits limits,
                        report::ReportIds& reportIds, Clock clock = moscowNow);

    // Reads the report into `report` (empty) and answers its id. `fileName` becomes the header's
    // currentDocumentUuid. Reading failures (mirt::xml::XmlDocumentUnmarshalException)
    // and mapper failures pass to the caller after their log line, `report` holding what was read
    // by then; a contributions section
    // the mapper refuses ends in mirt::values::XsdDocumentException. A format without built
    // readers fails with std::invalid_argument.
    std::int64_t read(formats::DocumentFormat format, std::string_view document, const std::string& processId,
                      const std::string& fileName, Report& report);

    // The whole run with its first step, the schema check of the format: any failure of the
    // check ends in mirt::values::XsdDocumentException
    // "Документ c process_id=<processId> содержит ошибки в XSD схеме." and `report` stays empty.
    // With `started` begun for the same arguments, the check and reads it began are used.
    std::int64_t processEfs1File(const ::mirt::xml::XmlValidationService& validationService,
                                 formats::DocumentFormat format, std::string_view document,
                                 const std::string& processId, const std::string& fileName, Report& report,
                                 std::unique_ptr<StartedCheck> started = nullptr);

    // Begins the schema check and the reads of processEfs1File; null for a format without built
    // readers. The document outlives what it answers. With one core to run on and for a document
    // below kTwoParsesFrom bytes (unless `oneParse` says otherwise), and for a document that
    // declares many prefixes (declaresManyPrefixes), the check's parse feeds the reads: the work of
    // one parse less; with more cores and more bytes, two parses side by side end sooner. `file`, when given, is the document's file, which gets the memory of the
    // bytes read back (StartedCheck); it is asked to take them back before the document is read
    // otherwise.
    static constexpr std::size_t kTwoParsesFrom = 64 << 10;
    std::unique_ptr<StartedCheck> startEfs1File(const ::mirt::xml::XmlValidationService& validationService,
                                                formats::DocumentFormat format, std::string_view document,
                                                std::optional<bool> oneParse = std::nullopt,
                                                const platform::DocumentFile* file = nullptr);

    // The same with the readers given (tests, formats wired by hand).
    std::int64_t read(const formats::FormatReading& reading, std::string_view document, const std::string& processId,
                      const std::string& fileName, Report& report);

    // The current time at Moscow's offset.
    static values::OffsetDateTime moscowNow();

    // documentSection: the present sections in their fixed order.
    static std::string joinSections(const std::vector<std::string>& sectionsInFirstAdditionOrder);

private:
    struct Sections {
        std::vector<std::string> firstAdded;
        void add(std::string_view label);
    };

    // The persons in batches, tallied; answers the tally, with the SNILS the payment records add to.
    PersonTally getAndSavePersons(const formats::FormatReading& reading, std::string_view document,
                                  ReportBuilder& builder, Sections& sections, const PrefetchedReading* prefetched);
    bool saveDsv(const formats::FormatReading& reading, std::string_view document, ReportBuilder& builder,
                 Sections& sections, PersonTally& persons);
    void savePersonCount(ReportBuilder& builder, std::int64_t efs1Id, std::int32_t personCount,
                         std::int32_t quantityPersonTd, std::int32_t quantityPersonStaj,
                         std::int32_t quantityPersonSzpgos, std::int32_t numberTdSections,
                         std::int32_t numberStajSections, std::int32_t numberSzpgosSections);
    void saveDnpBasisList(const formats::FormatReading& reading, std::string_view document, ReportBuilder& builder);
    // The element positions of the prefetched walk (else of a walk made here) with their index,
    // given the report id and handed to the report at once; the batches of limitSavedMeta they
    // would have been saved in are logged as before.
    void getAndSaveMetadata(std::string_view document, ReportBuilder& builder, const PrefetchedReading* prefetched);
    std::int64_t run(const formats::FormatReading& reading, std::string_view document, const std::string& processId,
                     const std::string& fileName, Report& report, const PrefetchedReading* prefetched);

    const ::mirt::report::ElementPathTable& pathTable_;
    ReadingLimits limits_;
    report::ReportIds& reportIds_;
    Clock clock_;
};

}  // namespace mirt::reading
