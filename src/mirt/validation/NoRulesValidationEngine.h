#pragma once

#include "mirt/app/port/Efs1ValidationEnginePort.h"

namespace mirt::validation {

// Stage 2 until the validation engine is built in: runs no rule, logs a WARN line saying so and
// answers with no check blocks and `completed` false. The protocol then lists the catalogue's
// checks without results.
class NoRulesValidationEngine final : public app::port::Efs1ValidationEnginePort {
public:
    app::port::ValidationRunOutcome validate(const app::port::ValidationRunRequest& request) override;
};

}  // namespace mirt::validation
