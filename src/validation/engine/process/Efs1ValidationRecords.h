#pragma once

// The records of one validation run: the request, the run's outside-data context,
// what one batch task needs and gives, and the run result.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/qv/dto/period/PeriodDto.h"
#include "efs1/register/dto/person/PersonDto.h"
#include "upp/register/dto/ValidationGroupDto.h"
#include "validation/core/validators/Efs1Document.h"
#include "validation/engine/process/group/PairValidationGroupAndResult.h"

namespace validation::engine::process {

using PeriodDto = common::qv::dto::period::PeriodDto;
using WorkActivityDto = ::efs1::register_::dto::person::szvTd::WorkActivityDto;
// Register data by insurer; offline always empty, so only its shape matters here.
struct QvData {};

struct Efs1ValidationRunRequest {
    std::optional<std::string> processId;
    bool policyholderError = false;
    std::vector<WorkActivityDto> renamingWorkActivity;
};

struct IntegrationValidationContext {
    core::validators::AdditionalDataResponses additionalDataResponses;
    std::map<std::string, QvData> baseAdditionalData;
};

struct PersonsBatchValidationContext {
    core::validators::Efs1Document* efs = nullptr;
    std::optional<std::int32_t> personsCount;
    std::vector<const ::efs1::register_::dto::person::PersonDto*> persons;
    std::int32_t lastPosition = 0;  // the batch's offset
    const std::vector<PeriodDto>* periodSet = nullptr;
    const std::vector<WorkActivityDto>* renamingWorkActivity = nullptr;
    bool policyholderError = false;
    const std::map<std::string, QvData>* baseResponses = nullptr;
};

struct BatchValidationResult {
    std::vector<core::validators::ValidationResultPtr> validationResults;
    core::document::batch::PositionPersonDataMap pairMap;
    std::vector<core::validators::ValidatorPtr> reportValidators;  // for the report's list, in order
};

// What the check reads of a run, and the period the rules ran with.
struct ValidationRunResult {
    std::optional<std::string> processId;
    bool completed = false;
    std::vector<PeriodDto> periodSet;
    std::vector<upp::register_::dto::ValidationGroupDto> validationGroups;
};

}  // namespace validation::engine::process
