#pragma once

// Runs the validation of one report: builds the document, assembles and prepares
// the report-level rules, validates the persons in batches on a fixed pool, merges the
// batch results in batch order, runs the report-level rules and groups the results.

#include <exception>
#include <stdexcept>

#include "engine/Efs1DocumentFactory.h"
#include "engine/ValidationGroupMapper.h"
#include "engine/Efs1ValidationSourcePort.h"
#include "engine/PersonsBatchLoaderPort.h"
#include "engine/Efs1ValidationRecords.h"
#include "engine/Efs1PersonsBatchValidationService.h"
#include "engine/ValidationResultService.h"

namespace mirt::engine {

// A batch failed; nests the batch's own failure.
class PersonsBatchException : public std::runtime_error {
public:
    PersonsBatchException() : std::runtime_error("Ошибка при обработке пачки ЗЛ") {}
};

class Efs1ValidationEngine {
public:
    struct Ports {
        const engine::Efs1DocumentFactory& efs1DocumentFactory;
        const engine::Efs1PersonsBatchValidationService& personsBatchValidationService;
        const engine::ValidationResultService& validationResultService;
        const engine::ValidationGroupMapper& validationGroupMapper;
    };

    // personBatchSize: "batch.size.zl", at least 1. maxThreads: the cap on the pool
    // (0: the number of processors this process may run on).
    Efs1ValidationEngine(Ports ports, std::int32_t personBatchSize, unsigned maxThreads = 0);

    // The run over the report of request.processId, which the check keeps for as long as the
    // result is used. The batches on the pool only read the report; as each batch is merged,
    // the persons it turned into its model are emptied in the report (still counted).
    ValidationRunResult validate(::mirt::report::Report& report, const Efs1ValidationRunRequest& request) const;

    // p × k workers for the person count (k = 1, 2, 10, 40 or 100).
    static std::size_t workersFor(std::optional<std::int32_t> personsCount, std::size_t processors);
    static std::vector<PeriodDto> initPeriodMap(const ::mirt::report::records::Efs1Dto& header);

private:
    void validatePersons(::mirt::report::Report& report, std::optional<std::int64_t> headerId,
                         const Efs1ValidationRunRequest& request, std::int32_t personsCount,
                         rules::framework::Efs1Document& document, const std::vector<PeriodDto>& periodSet,
                         const IntegrationValidationContext& integration, std::size_t threads) const;
    BatchValidationResult validatePersonsBatch(const ::mirt::report::Report& report,
                                               std::optional<std::int64_t> headerId, std::int32_t offset,
                                               std::optional<std::int32_t> personsCount,
                                               const Efs1ValidationRunRequest& request,
                                               rules::framework::Efs1Document& document,
                                               const std::vector<PeriodDto>& periodSet,
                                               const IntegrationValidationContext& integration) const;

    Ports ports_;
    engine::Efs1ValidationSourcePort sourcePort_;
    engine::PersonsBatchLoaderPort personsBatchLoaderPort_;
    std::int32_t personBatchSize_;
    unsigned maxThreads_;
};

}  // namespace mirt::engine
