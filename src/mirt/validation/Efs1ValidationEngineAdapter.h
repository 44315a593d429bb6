#pragma once

#include "mirt/app/port/Efs1ValidationEnginePort.h"
#include "validation/engine/process/Efs1ValidationEngine.h"

namespace mirt::validation {

// Stage 2 over the validation engine: one run per call, failures unchanged. Without rules
// (rulesAssembled false) the run still loads the report and builds its document, and a WARN
// line says that no content check ran.
class Efs1ValidationEngineAdapter final : public app::port::Efs1ValidationEnginePort {
public:
    Efs1ValidationEngineAdapter(const ::validation::engine::process::Efs1ValidationEngine& engine, bool rulesAssembled)
        : engine_(engine), rulesAssembled_(rulesAssembled) {}

    app::port::ValidationRunOutcome validate(const app::port::ValidationRunRequest& request) override;

private:
    const ::validation::engine::process::Efs1ValidationEngine& engine_;
    bool rulesAssembled_;
};

}  // namespace mirt::validation
