#pragma once

#include "mirt/app/port/Efs1ValidationEnginePort.h"
#include "validation/engine/process/Efs1ValidationEngine.h"

namespace mirt::validation {

// Stage 2 over the validation engine: one run per call (the engine's pool lives for the run),
// the run's check blocks in the engine's order, failures unchanged. While the rule assembly still
// lacks some rules, each run logs a WARN line saying that their checks did not run.
class Efs1ValidationEngineAdapter final : public app::port::Efs1ValidationEnginePort {
public:
    explicit Efs1ValidationEngineAdapter(const ::validation::engine::process::Efs1ValidationEngine& engine)
        : engine_(engine) {}

    app::port::ValidationRunOutcome validate(const app::port::ValidationRunRequest& request) override;

private:
    const ::validation::engine::process::Efs1ValidationEngine& engine_;
};

}  // namespace mirt::validation
