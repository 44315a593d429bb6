#pragma once

// Runs the validation of one report: builds the document, assembles and prepares
// the report-level rules, validates the persons in batches on a fixed pool, merges the
// batch results in batch order, runs the report-level rules and groups the results.

#include <exception>
#include <stdexcept>

#include "validation/engine/factory/Efs1DocumentFactory.h"
#include "validation/engine/mapper/upp/ValidationGroupMapper.h"
#include "validation/engine/port/source/Efs1ValidationSourcePort.h"
#include "validation/engine/port/source/PersonsBatchLoaderPort.h"
#include "validation/engine/process/Efs1ValidationRecords.h"
#include "validation/engine/process/batch/Efs1PersonsBatchValidationService.h"
#include "validation/engine/process/group/ValidationResultService.h"

namespace validation::engine::process {

// A batch failed; nests the batch's own failure.
class PersonsBatchException : public std::runtime_error {
public:
    PersonsBatchException() : std::runtime_error("Ошибка при обработке пачки ЗЛ") {}
};

class Efs1ValidationEngine {
public:
    struct Ports {
        const factory::Efs1DocumentFactory& efs1DocumentFactory;
        const batch::Efs1PersonsBatchValidationService& personsBatchValidationService;
        const group::ValidationResultService& validationResultService;
        const mapper::upp::ValidationGroupMapper& validationGroupMapper;
    };

    // personBatchSize: "batch.size.zl", at least 1. maxThreads: the cap on the pool
    // (0: the number of processors this process may run on).
    Efs1ValidationEngine(Ports ports, std::int32_t personBatchSize, unsigned maxThreads = 0);

    // The run over the report of request.processId, which the check keeps for as long as the
    // result is used. The batches on the pool only read the report; as each batch is merged,
    // the persons it turned into its model are emptied in the report (still counted).
    ValidationRunResult validate(::efs1::register_::Report& report, const Efs1ValidationRunRequest& request) const;

    // p × k workers for the person count (k = 1, 2, 10, 40 or 100).
    static std::size_t workersFor(std::optional<std::int32_t> personsCount, std::size_t processors);
    static std::vector<PeriodDto> initPeriodMap(const ::efs1::register_::dto::Efs1Dto& header);

private:
    void validatePersons(::efs1::register_::Report& report, std::optional<std::int64_t> headerId,
                         const Efs1ValidationRunRequest& request, std::int32_t personsCount,
                         core::validators::Efs1Document& document, const std::vector<PeriodDto>& periodSet,
                         const IntegrationValidationContext& integration, std::size_t threads) const;
    BatchValidationResult validatePersonsBatch(const ::efs1::register_::Report& report, std::optional<std::int64_t> headerId,
                                               std::int32_t offset, std::optional<std::int32_t> personsCount,
                                               const Efs1ValidationRunRequest& request,
                                               core::validators::Efs1Document& document,
                                               const std::vector<PeriodDto>& periodSet,
                                               const IntegrationValidationContext& integration) const;

    Ports ports_;
    port::source::Efs1ValidationSourcePort sourcePort_;
    port::source::PersonsBatchLoaderPort personsBatchLoaderPort_;
    std::int32_t personBatchSize_;
    unsigned maxThreads_;
};

}  // namespace validation::engine::process
