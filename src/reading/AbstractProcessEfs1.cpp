/*
 * Runs the reading of one report: root, persons, payment records, early-pension bases,
 * contributions section and element positions go in that order through a ReportBuilder into the
 * caller's Report. Both public entries, read and processEfs1File, end in run, which makes each
 * pass and adds the labels of the sections it meets to a shared Sections list. StartedCheck lets
 * the schema check and the reads begin earlier, and processEfs1File either takes them over or
 * begins its own. The header has to be created first, because the later steps use the report id,
 * and it is completed last, because its section list and unique person count depend on the passes
 * before.
 */
#include "reading/AbstractProcessEfs1.h"

#include "xml/OutOfMemory.h"
#include "xml/IpuReportFormatDefinitionUtil.h"
#include "values/XsdDocumentException.h"
#include "log/Logger.h"
#include "platform/Process.h"
#include "values/MoscowZone.h"
#include "report/records/SavePersonCountRequestDto.h"
#include "reading/ReportBuilder.h"
#include "reading/SchemaCheckStep.h"
#include "formats/FormatTable.h"
#include "report/ElementMetadataWalk.h"
#include "xml/MarkupBounds.h"
#include "report/ElementPositionIndex.h"
#include "xml/XmlDocumentUnmarshalException.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <stdexcept>

namespace mirt::reading {

namespace {

using ::mirt::xml::XmlDocumentUnmarshalException;

const log::Logger log{"efs1.xml.engine.process.parsingByFormat.AbstractProcessEfs1"};

// These labels serve both as keys in Sections and as the text written to documentSection. The ones
// taken from PersonTally must stay the same strings the tally answers, since joinSections compares
// by content and drops a label it does not know.
constexpr std::string_view kStaj = PersonTally::kStaj;
constexpr std::string_view kTd = PersonTally::kTd;
constexpr std::string_view kDsv = "п.3 ДСВ-3";
constexpr std::string_view kGpd = PersonTally::kGpd;
constexpr std::string_view kBudget = PersonTally::kBudget;
constexpr std::string_view kDnp = "п.2 ДНП";
constexpr std::string_view kOss = "р.2 ОСС";

constexpr std::string_view kRegNumberOfAppeal = "mirt-offline";

// Counts are summed in 64 bits and stored held at the 32-bit bound, never wrapped round.
std::int32_t clampCount(std::int64_t value) {
    // 3,000,000,000 is stored as 2,147,483,647, and 12 stays 12. Only the upper bound is held, so
    // the sum must not lie below the 32-bit minimum.
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// Looks the format up in the table. The answer is a pointer to the object the row's function
// refers to, so that object has to live on after the call; nobody who receives the pointer frees
// it.
const formats::FormatReading* formatReadingFor(formats::DocumentFormat format) {
    const formats::FormatRow& row = formats::formatRow(format);
    return row.reading ? &row.reading() : nullptr;
}

// The path table and the id source are kept by reference and must outlive this object. The clock
// is owned and is called anew for every run.
AbstractProcessEfs1::AbstractProcessEfs1(const ::mirt::report::ElementPathTable& pathTable, ReadingLimits limits,
                                         report::ReportIds& reportIds, Clock clock)
    : pathTable_(pathTable), limits_(limits), reportIds_(reportIds), clock_(std::move(clock)) {
    // Every limit has to be positive from here on: getAndSaveMetadata divides by limitSavedMeta,
    // and the person limit is cast to an unsigned size.
    limits_ = limits_.atLeastOne();
}

values::OffsetDateTime AbstractProcessEfs1::moscowNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now).count();
    // The part below the whole second: 12,345,000,000 ns with 12 s leaves 345,000,000, which fits
    // 32 bits because it stays under a billion.
    const auto nanos = static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() -
                                                 seconds * 1'000'000'000LL);
    // The offset is looked up for this very instant and added to the epoch seconds to get the
    // local wall time. With an offset of 10,800, second 1,700,000,000 becomes local second
    // 1,700,010,800, and the offset travels along so the instant can be recovered.
    const std::int32_t offset = values::MoscowZone::offsetAtInstant(seconds);
    return {values::LocalDateTime::ofEpochSecond(seconds + offset, nanos), offset};
}

// Keeps the first addition and ignores repeats. joinSections relies on that for the kGpd and
// kBudget labels, which it copies once per occurrence.
void AbstractProcessEfs1::Sections::add(std::string_view label) {
    if (std::find(firstAdded.begin(), firstAdded.end(), label) == firstAdded.end()) firstAdded.emplace_back(label);
}

// Labels added as kDnp, kBudget, kGpd, kStaj come out as kStaj, kBudget, kGpd, kDnp. An empty list
// gives an empty string.
std::string AbstractProcessEfs1::joinSections(const std::vector<std::string>& sections) {
    std::vector<std::string_view> ordered;
    auto has = [&](std::string_view s) { return std::find(sections.begin(), sections.end(), s) != sections.end(); };
    for (std::string_view fixed : {kStaj, kTd, kDsv})
        if (has(fixed)) ordered.push_back(fixed);
    // These two have no fixed order between them: they follow the order in which they were first
    // added, but always stand between the two fixed groups.
    for (const std::string& s : sections)
        if (s == kGpd || s == kBudget) ordered.push_back(s);
    for (std::string_view fixed : {kDnp, kOss})
        if (has(fixed)) ordered.push_back(fixed);
    std::string out;
    for (std::string_view s : ordered) {
        if (!out.empty()) out += ", ";
        out += s;
    }
    return out;
}

// Reads without a schema check and without prefetched passes, so each pass parses on its own when
// run asks for it. The format is refused before anything is put into the report.
std::int64_t AbstractProcessEfs1::read(formats::DocumentFormat format, std::string_view document,
                                       const std::string& processId, const std::string& fileName, Report& report) {
    const formats::FormatReading* reading = formatReadingFor(format);
    if (!reading)
        throw std::invalid_argument("Чтение формата " + std::string(formats::format(format)) + " не поддерживается");
    return read(*reading, document, processId, fileName, report);
}

// The initializers run in the order the members are declared, and that order matters: progress_
// must exist before a parse reports to it, and recognition_ before reading_ feeds it. The service,
// the document bytes, the path table and the file are only referred to, so they must outlive this
// object.
StartedCheck::StartedCheck(const ::mirt::xml::XmlValidationService& validationService, formats::DocumentFormat format,
                           const formats::FormatReading& reading, std::string_view document,
                           const ::mirt::report::ElementPathTable& pathTable, bool oneParse, ReadingLimits limits,
                           const platform::DocumentFile* file)
    : validationService_(validationService),
      format_(format),
      document_(document),
      progress_(file ? std::make_unique<::mirt::xml::ReadProgress>(
                           document, oneParse ? 1 : 2, [file](std::size_t offset) { file->giveBackBefore(offset); })
                     : nullptr),
      schemaCheck_(oneParse ? platform::KeptTask<void>() : besideTheReads(validationService, document)),
      recognition_(xml::IpuReportFormatDefinitionUtil::recognitionPass()),
      reading_(reading, document, &pathTable, recognition_.get(), schemaCheck_.valid() ? nullptr : &validationService,
               limits,
               schemaCheck_.valid() ? PrefetchedReading::ParseOn::KEPT_THREAD : PrefetchedReading::ParseOn::CALLER) {}

// The task holds the service by reference and the document as a view, so both must stay alive
// until it has ended. Only std::system_error is turned into an empty task; any other exception
// leaves the constructor.
platform::KeptTask<void> StartedCheck::besideTheReads(const ::mirt::xml::XmlValidationService& validationService,
                                                      std::string_view document) {
    try {
        return platform::KeptThreads::shared().start(
            [&validationService, document] { validationService.validate(document); });
    } catch (const std::system_error&) {
        // no thread to be had: the check's parse feeds the reads, as with one parse
        return {};
    }
}

void StartedCheck::schemaCheck() {
    // A valid task means the check has a parse of its own. An empty one means it was asked to
    // share a parse or got no thread, and then reading_ was given the validation service and
    // answers for the check.
    if (schemaCheck_.valid())
        schemaCheck_.get();
    else
        reading_.schemaCheck();
}

// Members go in reverse order: reading_ first, then recognition_, schemaCheck_ and progress_, so
// what a parse reports to is still there while that parse is being stopped.
StartedCheck::~StartedCheck() = default;

// The two optionals say different things: an empty outer one means the pass gives no answer, while
// an empty inner one is itself the answer of codeOf.
std::optional<std::optional<std::string>> StartedCheck::recognitionCode() const {
    try {
        if (reading_.alsoFedFailure()) return std::nullopt;
    } catch (...) {
        // A throw counts like a reported failure: a pass that may have seen only part of the
        // document must not name a format.
        return std::nullopt;
    }
    return xml::IpuReportFormatDefinitionUtil::codeOf(*recognition_);
}

bool StartedCheck::startedFor(const ::mirt::xml::XmlValidationService& validationService,
                              formats::DocumentFormat format, std::string_view document) const {
    // Addresses are compared, not contents, because the started reads hold views into these bytes.
    // An equal copy at another address is refused, and the caller then begins afresh.
    return &validationService == &validationService_ && format == format_ && document.data() == document_.data() &&
           document.size() == document_.size();
}

// When `oneParse` is empty, one core or a document under 65,536 bytes chooses a single parse:
// 40,000 bytes share one, 100,000 bytes on four cores get two. An explicit false overrides cores
// and size, but not the rule for many prefixes.
std::unique_ptr<StartedCheck> AbstractProcessEfs1::startEfs1File(
    const ::mirt::xml::XmlValidationService& validationService, formats::DocumentFormat format,
    std::string_view document, std::optional<bool> oneParse, const platform::DocumentFile* file) {
    const formats::FormatReading* reading = formatReadingFor(format);
    if (!reading) return nullptr;
    // a parse without the schema would keep a declaration for every name of a document that
    // declares many prefixes, as written
    const bool onlyTheCheck = oneParse.value_or(platform::availableCores() == 1 || document.size() < kTwoParsesFrom) ||
                              ::mirt::xml::declaresManyPrefixes(document);
    return std::make_unique<StartedCheck>(validationService, format, *reading, document, pathTable_, onlyTheCheck,
                                          limits_, file);
}

std::int64_t AbstractProcessEfs1::processEfs1File(const ::mirt::xml::XmlValidationService& validationService,
                                                  formats::DocumentFormat format, std::string_view document,
                                                  const std::string& processId, const std::string& fileName,
                                                  Report& report, std::unique_ptr<StartedCheck> started) {
    // `started` is owned by this call, so the reads it began stay alive until run has returned.
    if (started && started->startedFor(validationService, format, document)) {
        // The check has to return before run is entered: run writes to the report from its first
        // steps, and a failed check must leave the report empty.
        checkDocumentSchema([&] { started->schemaCheck(); }, processId);
        // The prefetched reading is passed twice: as the plain reader for root, payment records
        // and bases, and as the source of the persons and positions already gathered.
        return run(started->reading_, document, processId, fileName, report, &started->reading_);
    }
    // What was begun for other arguments is ended here, before new parses start, so the two do not
    // run side by side.
    started.reset();
    const formats::FormatReading* reading = formatReadingFor(format);
    if (!reading) {
        // The schema is checked even though the format has no readers, so a document that breaks
        // its schema fails with that error first; the refusal of the format comes from read
        // afterwards.
        checkDocumentSchema(validationService, document, processId);
        return read(format, document, processId, fileName, report);
    }
    // The passes read while the check runs, or from its parse where the document declares many
    // prefixes; a failed check drops what they read.
    const bool manyPrefixes = ::mirt::xml::declaresManyPrefixes(document);
    // Made before the check so that its passes can run during it, and kept as a local so that it
    // outlives run, which holds a pointer to it.
    const PrefetchedReading prefetched(*reading, document, &pathTable_, nullptr,
                                       manyPrefixes ? &validationService : nullptr, limits_);
    // With many prefixes the check must go through prefetched, as its parse is what feeds the
    // passes; calling the service directly would leave them without that parse.
    if (manyPrefixes)
        checkDocumentSchema([&] { prefetched.schemaCheck(); }, processId);
    else
        checkDocumentSchema(validationService, document, processId);
    return run(prefetched, document, processId, fileName, report, &prefetched);
}

std::int64_t AbstractProcessEfs1::read(const formats::FormatReading& reading, std::string_view document,
                                       const std::string& processId, const std::string& fileName, Report& report) {
    return run(reading, document, processId, fileName, report, nullptr);
}

// `prefetched` may be null, in which case the persons and positions are parsed here. Steps are not
// undone on failure: an exception leaves in the report whatever was added before it.
std::int64_t AbstractProcessEfs1::run(const formats::FormatReading& reading, std::string_view document,
                                      const std::string& processId, const std::string& fileName, Report& report,
                                      const PrefetchedReading* prefetched) {
    ReportBuilder builder(report, reportIds_);
    // The clock is asked twice, so the two dates may differ slightly; a fixed clock is needed for
    // equal ones.
    const values::OffsetDateTime applicationDate = clock_();
    const values::OffsetDateTime registrationDate = clock_();
    formats::HeaderArguments arguments{
        .currentDocumentUuid = fileName,
        .formatVersion = std::string(reading.formatVersion()),
        .uppId = 1,
        .applicationDate = applicationDate,
        .processId = processId,
        .regNumberOfAppeal = std::string(kRegNumberOfAppeal),
        .registrationDate = registrationDate,
    };

    std::unique_ptr<formats::ReadRoot> root;
    try {
        root = reading.readRoot(document);
    } catch (const XmlDocumentUnmarshalException& e) {
        ::mirt::xml::passOutOfMemory();  // said where the check ends
        log.error(e, "Ошибка преобразования основных данных документа");
        throw;
    }
    report::records::Efs1Dto header = root->toAggregateDto(arguments);

    Sections sections;
    // Noted now because the header is moved into the builder a few lines below. Adding the label
    // this early does not affect its place in the final text, which joinSections decides.
    const bool hasDnp = header.dnp.has_value();
    if (hasDnp) sections.add(kDnp);

    log.debug("До вызова метода createEfs1");
    builder.create(std::move(header));
    log.debug("После вызова метода createEfs1");
    const std::int64_t efs1Id = report.efs1Id.value_or(0);

    // The tally is passed on to saveDsv, which adds more SNILS to it. The unique person count is
    // therefore taken only after both passes.
    PersonTally persons = getAndSavePersons(reading, document, builder, sections, prefetched);
    const bool dsvExists = saveDsv(reading, document, builder, sections, persons);
    if (hasDnp) saveDnpBasisList(reading, document, builder);

    const bool ossExists = root->hasOss();
    if (ossExists) {
        // The label is added before the section is mapped, which has no effect on failure, since
        // both handlers throw and the completion is never reached.
        sections.add(kOss);
        try {
            builder.addOss(root->toOss());
        } catch (const values::XsdDocumentException& e) {
            // Only this exception is rewritten, to carry the process id; its handler must stay
            // ahead of the one for std::exception, which logs and passes the failure on unchanged.
            throw values::XsdDocumentException("Документ c process_id=" + processId +
                                               " содержит ошибки в XSD схеме: " + e.what());
        } catch (const std::exception& e) {
            ::mirt::xml::passOutOfMemory();  // said where the check ends
            log.error(e, "Ошибка ошибка сохранения блока ОСС");
            throw;
        }
    }
    // The root is last used for the contributions section, so its memory is given up before the
    // walk over the element positions.
    root.reset();

    log.info("Начат процесс сохранения метадаты");
    getAndSaveMetadata(document, builder, prefetched);
    log.info("Завершен процесс сохранения метадаты");

    // Carries the id and only those fields that could not be known before all the passes had
    // ended.
    report::records::Efs1Dto completion;
    completion.id = efs1Id;
    completion.documentSection = joinSections(sections.firstAdded);
    completion.isOssExists = ossExists;
    completion.isDsv3Exists = dsvExists;
    completion.uniquePersonCount = clampCount(persons.uniquePersonCount());
    builder.update(completion);
    return efs1Id;
}

// Persons come either from the prefetched batches or from a parse made here. Both ways submit the
// full batches as they fill up, the remainder at the end, and the counts after that. On a reading
// failure the remainder is not submitted, so the report holds full batches only.
PersonTally AbstractProcessEfs1::getAndSavePersons(const formats::FormatReading& reading, std::string_view document,
                                                   ReportBuilder& builder, Sections& sections,
                                                   const PrefetchedReading* prefetched) {
    const std::int64_t efs1Id = builder.efs1Id().value_or(0);
    log.info("Начали процесс парсинга ЗЛ");
    auto submit = [&](std::vector<report::records::PersonDto>&& batch) {
        const std::size_t count = batch.size();
        builder.savePersons(std::move(batch));
        log.info("Добавили задачу на сохранение ЗЛ: efs1Id={}, count={}", efs1Id, count);
    };
    // The limit sizes the first allocation up to 1024 persons: a limit of 500 reserves 500, a
    // limit of 5000 reserves 1024 and grows as needed.
    const auto reserved = static_cast<std::size_t>(std::min(limits_.personSavedLimit, 1024));
    std::optional<PersonTally> tally;
    std::vector<report::records::PersonDto> rest;
    try {
        // tallied and batched as they were read, while the schema check ran
        std::optional<PrefetchedReading::PersonBatches> read;
        // An empty answer leads to the parse in the else branch, so a prefetch that has nothing
        // for this document costs time but loses no persons.
        if (prefetched) read = prefetched->takePersonBatches(document, limits_);
        if (read) {
            tally.emplace(std::move(read->tally));
            // the whole list to the store at once where it takes it, the batches told as saved
            std::vector<std::size_t> ends = read->fullEnds;
            const std::size_t count = read->size();
            // The end of the list is appended below, so it is dropped here when the last full
            // batch already ends there. With full ends 1000 and 2000, 2500 persons give 1000,
            // 2000, 2500, and 2000 persons give 1000, 2000 without a repeat.
            if (!ends.empty() && ends.back() == count) ends.pop_back();
            // The comma expression appends the last end only once the first two conditions hold.
            // If the builder refuses the list, the code below goes through the same persons again,
            // so a refusal must leave them untouched.
            const bool whole = !read->failure && read->beyond.empty() && (ends.push_back(count), true) &&
                               builder.savePersonBatches(*read->persons, ends, [&](std::size_t n) {
                                   log.info("Добавили задачу на сохранение ЗЛ: efs1Id={}, count={}", efs1Id, n);
                               });
            if (!whole) {
                std::size_t next = 0;
                // Moves the persons from `next` up to `end` out of the list, so the ends must be
                // asked for in ascending order and each person can be taken once.
                auto batchTo = [&](std::size_t end) {
                    std::vector<report::records::PersonDto> batch;
                    batch.reserve(end - next);
                    for (; next < end; ++next) batch.push_back(std::move((*read)[next]));
                    return batch;
                };
                for (const std::size_t end : read->fullEnds) submit(batchTo(end));
                // Thrown only after the full batches have been submitted, so the report ends up as
                // it would had the parse failed here. The handler below then logs it like a
                // failure of the direct parse.
                if (read->failure) std::rethrow_exception(read->failure);
                rest = batchTo(count);
            }
        } else {
            tally.emplace(limits_);
            rest.reserve(reserved);
            reading.readPersons(document, [&](report::records::PersonDto&& person) {
                // Tallied before the move on the next line, which leaves the person without usable
                // contents. The answer tells whether this person completes a batch.
                const bool full = tally->add(person);
                rest.push_back(std::move(person));
                if (full) {
                    // The exchange leaves `rest` empty and ready for the next batch, so its
                    // capacity has to be reserved again.
                    submit(std::exchange(rest, {}));
                    rest.reserve(reserved);
                }
            });
        }
    } catch (const XmlDocumentUnmarshalException& e) {
        ::mirt::xml::passOutOfMemory();  // said where the check ends
        log.error(e, "Ошибка преобразования данных документа по ЗЛ");
        throw;
    }
    if (!rest.empty()) submit(std::move(rest));
    for (std::string_view label : tally->sections()) sections.add(label);
    // Seven counts of the same type follow each other, so a swapped pair would compile. The order
    // is persons, then the persons with Td, Staj and Szpgos, then the sections in that same order.
    savePersonCount(builder, efs1Id, clampCount(tally->personCount()), clampCount(tally->quantityTd()),
                    clampCount(tally->quantityStaj()), clampCount(tally->quantitySzpgos()),
                    clampCount(tally->tdSections()), clampCount(tally->stajSections()),
                    clampCount(tally->szpgosSections()));
    log.info("Завершили процесс парсинга ЗЛ");
    return std::move(*tally);
}

void AbstractProcessEfs1::savePersonCount(ReportBuilder& builder, std::int64_t efs1Id, std::int32_t personCount,
                                          std::int32_t quantityPersonTd, std::int32_t quantityPersonStaj,
                                          std::int32_t quantityPersonSzpgos, std::int32_t numberTdSections,
                                          std::int32_t numberStajSections, std::int32_t numberSzpgosSections) {
    try {
        builder.savePersonCount(report::records::SavePersonCountRequestDto{
            .efs1Id = efs1Id,
            .personCount = personCount,
            .quantityPersonTd = quantityPersonTd,
            .quantityPersonStaj = quantityPersonStaj,
            .quantityPersonSzpgos = quantityPersonSzpgos,
            .numberTdSections = numberTdSections,
            .numberStajSections = numberStajSections,
            .numberSzpgosSections = numberSzpgosSections,
        });
    } catch (const std::exception& e) {
        log.error(e, "Ошибка при сохранении кол-ва ЗЛ");
        throw;
    }
}

// Two callbacks share the current record id and the batch of its registry rows. The answer is true
// as soon as one payment record was read, even if it has no rows.
bool AbstractProcessEfs1::saveDsv(const formats::FormatReading& reading, std::string_view document,
                                  ReportBuilder& builder, Sections& sections, PersonTally& persons) {
    bool any = false;
    std::optional<std::int64_t> dsvId;
    std::vector<report::records::DsvRegistryDto> batch;
    auto flush = [&] {
        if (batch.empty() || !dsvId) return;
        builder.saveDsvPersons(*dsvId, std::move(batch));
        // A moved-from vector has unspecified contents, so it is cleared before rows are added
        // again.
        batch.clear();
    };
    try {
        reading.readPaymentRecords(
            document,
            [&](report::records::DsvDto&& record) {
                // Rows gathered so far belong to the previous record and must be stored while
                // dsvId still names it; otherwise they would go under the new one.
                flush();
                any = true;
                sections.add(kDsv);
                // its registry rows are stored one by one below; rows a version keeps in the record
                // (AF-2) are the same rows and would be stored twice
                record.dsvRegistry.reset();
                dsvId = builder.addDsv(std::move(record));
            },
            [&](report::records::DsvRegistryDto&& person) {
                // Read before the row is moved into the batch. This is how people named only in
                // payment records reach the unique person count.
                persons.addSnils(person.dsvPersonSnils);
                batch.push_back(std::move(person));
                if (static_cast<std::int64_t>(batch.size()) >= limits_.personSavedLimit) flush();
            });
    } catch (const XmlDocumentUnmarshalException& e) {
        ::mirt::xml::passOutOfMemory();  // said where the check ends
        log.error(e, "Ошибка преобразования данных документа по ЗЛ");
        throw;
    }
    // Stores the last, partly filled batch. An exception skips this, so rows gathered since the
    // last flush do not reach the report.
    flush();
    return any;
}

// Called only when the header has the early-pension section. With a limit of 1000, 2300 bases are
// stored as 1000, 1000 and 300; with no bases nothing is stored.
void AbstractProcessEfs1::saveDnpBasisList(const formats::FormatReading& reading, std::string_view document,
                                           ReportBuilder& builder) {
    std::vector<report::records::BasisDnpDto> batch;
    auto flush = [&] {
        if (!batch.empty()) builder.saveDnpBasis(std::move(batch));
        batch.clear();
    };
    try {
        reading.readDnpBases(document, [&](report::records::BasisDnpDto&& basis) {
            batch.push_back(std::move(basis));
            if (static_cast<std::int64_t>(batch.size()) >= limits_.personSavedLimit) flush();
        });
    } catch (const XmlDocumentUnmarshalException& e) {
        ::mirt::xml::passOutOfMemory();  // said where the check ends
        log.error(e, "Ошибка преобразования данных документа по ЗЛ");
        throw;
    }
    flush();
}

// Uses the prefetched walk if there is one and otherwise walks here, storing a failure instead of
// throwing it, so that both cases go through the same logging and error handling below.
void AbstractProcessEfs1::getAndSaveMetadata(std::string_view document, ReportBuilder& builder,
                                             const PrefetchedReading* prefetched) {
    const std::int64_t efs1Id = builder.efs1Id().value_or(0);
    std::optional<PrefetchedReading::Metadata> walked;
    if (prefetched) walked = prefetched->takeMetadata(document, pathTable_);
    if (!walked) {
        walked.emplace();
        walked->positions = std::make_shared<::mirt::report::ElementPositions>();
        auto& positions = *walked->positions;
        try {
            ::mirt::report::walkElementMetadata(document, pathTable_, [&](::mirt::report::ElementPosition&& element) {
                positions.append(element, std::nullopt);
            });
            // Built only after the walk has ended, over the full list of positions. It is also
            // handed the shared pointer to them.
            walked->index = std::make_shared<::mirt::report::ElementPositionIndex>(positions, walked->positions);
        } catch (...) {
            walked->failure = std::current_exception();
        }
    }
    // the positions go to the report at once; the batches they were saved in are still told
    const auto limit = static_cast<std::size_t>(limits_.limitSavedMeta);
    // Read before the failure is looked at, so `positions` must be set even for a walk that
    // failed; it then holds the elements met up to that point.
    const std::size_t count = walked->positions->size();
    auto tellBatches = [&](bool last) {
        for (std::size_t batch = 0; batch < count / limit; ++batch)
            log.info("Добавили задачу на сохранение метадаты: count={}", limit);
        // With a limit of 1000 and 2500 positions, two lines of 1000 are logged and then one of
        // 500. After a failure the last line is left out, as that batch was never filled.
        if (last && count % limit) log.info("Добавили задачу на сохранение метадаты: count={}", count % limit);
    };
    if (walked->failure) {
        tellBatches(false);
        try {
            // Rethrown to get the type back: an unmarshalling failure is logged first, any other
            // passes on without a log line. Either way saveMetadata is not reached and no
            // positions enter the report.
            std::rethrow_exception(walked->failure);
        } catch (const XmlDocumentUnmarshalException& e) {
            ::mirt::xml::passOutOfMemory();  // said where the check ends
            log.error(e, "Ошибка преобразования метаданных документа");
            throw;
        }
    }
    // The positions were gathered without a report id, so it is set now on both the list and the
    // index, before the next call hands them over.
    walked->positions->setAggregateId(efs1Id);
    walked->index->setAggregateId(efs1Id);
    builder.saveMetadata(std::move(walked->positions), std::move(walked->index));
    tellBatches(true);
    log.info("Метаданные для ЕФС-1 с id={} сохранены", efs1Id);
}

}  // namespace mirt::reading
