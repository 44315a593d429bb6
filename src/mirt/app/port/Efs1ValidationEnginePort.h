#pragma once

#include "upp/register/dto/ValidationGroupDto.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mirt::app::port {

// One validation run of the stored report.
struct ValidationRunRequest {
    std::optional<std::string> processId;
    std::optional<std::int64_t> efs1Id;
    std::int64_t validationDocumentId = 1;
    std::int32_t attemptNumberQv = 1;
    bool policyholderError = false;

    bool operator==(const ValidationRunRequest&) const = default;
};

// What stage 2 reads of a run's result.
struct ValidationRunOutcome {
    std::optional<std::string> processId;
    bool completed = false;
    std::optional<std::vector<upp::register_::dto::ValidationGroupDto>> validationGroups;  // absent: none
};

// The validation engine as stage 2 calls it: runs the rules over the stored report and groups
// their results into check blocks. Failures pass to the caller.
class Efs1ValidationEnginePort {
public:
    virtual ~Efs1ValidationEnginePort() = default;
    virtual ValidationRunOutcome validate(const ValidationRunRequest& request) = 0;
};

}  // namespace mirt::app::port
