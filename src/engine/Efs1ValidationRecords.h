#pragma once

// The records of one validation run: the request, the run's outside-data context,
// what one batch task needs and gives, and the run result.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "values/PeriodDto.h"
#include "report/records/PersonDto.h"
#include "engine/results/ValidationGroupDto.h"
#include "rules/framework/Efs1Document.h"
#include "engine/PairValidationGroupAndResult.h"

namespace mirt::engine {

using PeriodDto = values::PeriodDto;
using WorkActivityDto = ::mirt::report::records::WorkActivityDto;
// Register data by insurer; offline always empty, so only its shape matters here.
struct QvData {};

struct Efs1ValidationRunRequest {
    std::optional<std::string> processId;
    bool policyholderError = false;
    std::vector<WorkActivityDto> renamingWorkActivity;
};

struct IntegrationValidationContext {
    rules::framework::AdditionalDataResponses additionalDataResponses;
    std::map<std::string, QvData> baseAdditionalData;
};

struct PersonsBatchValidationContext {
    rules::framework::Efs1Document* efs = nullptr;
    std::optional<std::int32_t> personsCount;
    std::vector<const ::mirt::report::records::PersonDto*> persons;
    std::int32_t lastPosition = 0;  // the batch's offset
    const std::vector<PeriodDto>* periodSet = nullptr;
    const std::vector<WorkActivityDto>* renamingWorkActivity = nullptr;
    bool policyholderError = false;
    const std::map<std::string, QvData>* baseResponses = nullptr;
};

struct BatchValidationResult {
    std::vector<rules::framework::ValidationResultPtr> validationResults;
    model::PositionPersonDataMap pairMap;
    std::vector<rules::framework::ValidatorPtr> reportValidators;  // for the report's list, in order
};

// What the check reads of a run, and the period the rules ran with.
struct ValidationRunResult {
    std::optional<std::string> processId;
    bool completed = false;
    std::vector<PeriodDto> periodSet;
    std::vector<results::ValidationGroupDto> validationGroups;
};

}  // namespace mirt::engine
