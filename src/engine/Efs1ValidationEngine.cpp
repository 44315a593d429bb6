/*
 * Turns one report into grouped check results. The calling thread loads the source, builds the
 * document and then hands numbered person batches to a pool. Workers write each batch's outcome
 * into its own slot, while the caller takes the slots in index order and feeds them into the
 * shared document. The report-level rules run only after the last batch is merged, because batches
 * can add validators to the document. The results are then sorted into groups and mapped to the
 * output records.
 */
#include "engine/Efs1ValidationEngine.h"

#include <algorithm>
#include <limits>

#include "platform/Process.h"

#include "engine/ValidationPool.h"

namespace mirt::engine {

// The ports are held as references, so the four services must outlive the engine.
Efs1ValidationEngine::Efs1ValidationEngine(Ports ports, std::int32_t personBatchSize, unsigned maxThreads)
    : ports_(ports), personBatchSize_(personBatchSize), maxThreads_(maxThreads) {
    // The size is the divisor in both batch counts, so zero must never get past here.
    if (personBatchSize_ < 1) throw std::invalid_argument("batch.size.zl must be at least 1");
}

// Thresholds are tested from the largest down, so the first match wins: 1500 persons on 8
// processors give 8 × 40 = 320. An absent count, or one below 10, keeps the factor 1. The caller
// still caps the answer.
std::size_t Efs1ValidationEngine::workersFor(std::optional<std::int32_t> count, std::size_t processors) {
    std::size_t k = 1;
    if (count && *count >= 10000)
        k = 100;
    else if (count && *count >= 1000)
        k = 40;
    else if (count && *count >= 100)
        k = 10;
    else if (count && *count >= 10)
        k = 2;
    return processors * k;
}

// Both instants are moved to UTC+3 before the time of day is dropped, since the calendar day can
// change: 22:30 UTC on 31 January counts as 1 February.
std::vector<PeriodDto> Efs1ValidationEngine::initPeriodMap(const ::mirt::report::records::Efs1Dto& header) {
    constexpr std::int32_t moscow = 3 * 3600;
    if (!header.applicationDate || !header.registrationDate)
        throw std::invalid_argument("applicationDate and registrationDate are required");
    PeriodDto period;
    period.key = "BASE";
    period.start = header.applicationDate->withOffsetSameInstant(moscow).dateTime.date;
    period.end = header.registrationDate->withOffsetSameInstant(moscow).dateTime.date;
    return {period};
}

ValidationRunResult Efs1ValidationEngine::validate(::mirt::report::Report& report,
                                                   const Efs1ValidationRunRequest& request) const {
    auto source = sourcePort_.load(report, request.processId);
    if (!source.efs1Dto) throw std::invalid_argument("the validation source has no header record");
    auto periodSet = initPeriodMap(*source.efs1Dto);
    auto document = ports_.efs1DocumentFactory.createEfs1Validation(source);
    if (!document) throw std::runtime_error("no validation document");
    // The payment records live on in the model only: they give their memory back (still counted).
    for (auto& record : report.dsvList) record = {};
    document->initValidators();
    (void)document->prepareValidation();
    // Offline the run's outside data is empty.
    const IntegrationValidationContext integration;

    // the processors this process may run on now (its affinity), not the machine's
    const std::size_t cores = maxThreads_ ? maxThreads_ : platform::availableCores();
    // An absent count becomes 0, which means no batches: only the report-level rules run.
    const std::int32_t count = source.personsCount.value_or(0);
    // Division rounded up without adding the size to the count first, which could overflow: 250
    // persons in batches of 100 give 249 / 100 + 1 = 3.
    const std::size_t batches = count > 0 ? static_cast<std::size_t>((count - 1) / personBatchSize_ + 1) : 0;
    // The smallest of three limits, but at least one. With 250 persons, 8 cores and 3 batches it
    // is min(80, 8, 3) = 3 threads.
    const std::size_t threads = std::max<std::size_t>(
        1, std::min({workersFor(source.personsCount, cores), cores, std::max<std::size_t>(batches, 1)}));
    // The pool lives in validatePersons: joined before anything it uses goes away.
    validatePersons(report, source.efs1Dto->id, request, count, *document, periodSet, integration, threads);

    document->initRemainingValidatorsForAllPersons();
    document->validate(integration.additionalDataResponses);
    const rules::framework::UPPEfs1 upp = document->createUPP();
    // Groups are entered before the results, because a result finds its place only in a group
    // already in the map. A group without results still yields a block.
    auto pairs = ports_.validationResultService.initGroups(upp.validationGroups);
    ports_.validationResultService.addValidationResults(upp.validationResults, pairs);
    if (!source.uppId) throw std::invalid_argument("the validation source has no uppId");

    ValidationRunResult result;
    result.processId = request.processId;
    result.completed = true;
    for (const auto& [name, pair] : pairs)
        result.validationGroups.push_back(ports_.validationGroupMapper.toValidationGroup(pair, *source.uppId));
    // Moved only now: the batch contexts pointed at this vector, and all of them are finished.
    result.periodSet = std::move(periodSet);
    return result;
}

void Efs1ValidationEngine::validatePersons(::mirt::report::Report& report, std::optional<std::int64_t> headerId,
                                           const Efs1ValidationRunRequest& request, std::int32_t personsCount,
                                           rules::framework::Efs1Document& document,
                                           const std::vector<PeriodDto>& periodSet,
                                           const IntegrationValidationContext& integration, std::size_t threads) const {
    // Counted again with the same rounding as in validate, so the slots and the pool's tasks match
    // in number.
    const std::size_t batches =
        personsCount > 0
            ? static_cast<std::size_t>((static_cast<std::int64_t>(personsCount) - 1) / personBatchSize_ + 1)
            : 0;
    if (batches == 0) return;
    // Each batch's result in a slot of its own, filled by the worker that ran it.
    std::vector<BatchValidationResult> results(batches);
    const ::mirt::report::Report& persons = report;  // the pool only reads the report
    // Declared after the results, so it is destroyed first: its destructor joins the workers while
    // the slots they write to still exist.
    ValidationPool pool(threads);
    pool.start(batches, [&, this](std::size_t k) {
        const auto at = static_cast<std::int32_t>(static_cast<std::int64_t>(k) * personBatchSize_);
        results[k] =
            validatePersonsBatch(persons, headerId, at, personsCount, request, document, periodSet, integration);
    });
    try {
        for (std::size_t k = 0; k < batches; ++k) {
            // Returns only once task k has ended, so its slot is filled before it is moved from; a
            // failed task rethrows here instead.
            pool.wait(k);
            auto batch = std::move(results[k]);
            // The batch's persons live on in the model only: their records give their memory back.
            const std::int64_t at = static_cast<std::int64_t>(k) * personBatchSize_;
            // The end is worked out in 64 bits and cut to the int32 maximum, as the last batch's
            // nominal end may lie beyond it. Other workers may still be reading the report, but
            // their batches cover other positions.
            personsBatchLoaderPort_.releaseBatch(report, static_cast<std::int32_t>(at),
                                                 static_cast<std::int32_t>(std::min<std::int64_t>(
                                                     at + personBatchSize_, std::numeric_limits<std::int32_t>::max())));
            // Merging happens on the calling thread alone and by index, so the order of results
            // does not depend on which worker finishes first.
            document.addToValidationResult(batch.validationResults);
            document.addToMetadataPositionSnilsMap(batch.pairMap);
            for (auto& rule : batch.reportValidators) document.addValidator(std::move(rule));
        }
    } catch (...) {
        // The batches running finish (the pool joins them on its way out); the others never start.
        pool.shutdownNow();
        // Must be called inside the handler, where the current exception is still there to be
        // nested. Failures while merging are wrapped in the same way as those of a batch.
        std::throw_with_nested(PersonsBatchException());
    }
}

BatchValidationResult Efs1ValidationEngine::validatePersonsBatch(
    const ::mirt::report::Report& report, std::optional<std::int64_t> headerId, std::int32_t offset,
    std::optional<std::int32_t> personsCount, const Efs1ValidationRunRequest& request,
    rules::framework::Efs1Document& document, const std::vector<PeriodDto>& periodSet,
    const IntegrationValidationContext& integration) const {
    auto loaded = personsBatchLoaderPort_.loadBatch(report, headerId, offset, personBatchSize_);
    // Happens when the count exceeds the records held: with a count of 250 but 100 records and
    // batches of 100, the batches at 100 and 200 come back empty.
    if (loaded.persons.empty()) return {};
    PersonsBatchValidationContext context;
    context.efs = &document;
    context.personsCount = personsCount;
    context.persons.reserve(loaded.persons.size());
    // Only addresses are kept, so these records must stay filled until the batch has ended; the
    // caller releases them after its wait.
    for (const auto& p : loaded.persons) context.persons.push_back(&p);
    context.lastPosition = offset;
    context.periodSet = &periodSet;
    context.renamingWorkActivity = &request.renamingWorkActivity;
    context.policyholderError = request.policyholderError;
    context.baseResponses = &integration.baseAdditionalData;
    return ports_.personsBatchValidationService.processLoadedPersonsBatch(context);
}

}  // namespace mirt::engine
