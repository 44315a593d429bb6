#pragma once

#include "mirt/app/service/Efs1ValidationService.h"
#include "validation/engine/process/Efs1ValidationEngine.h"

namespace mirt::app::service {

// Stage 2: one run of the validation engine over the report (the engine's pool lives for the
// run); its check blocks are answered in their order, failures pass unchanged.
class Efs1ValidationServiceImpl final : public Efs1ValidationService {
public:
    explicit Efs1ValidationServiceImpl(const ::validation::engine::process::Efs1ValidationEngine& efs1ValidationEngine)
        : efs1ValidationEngine_(efs1ValidationEngine) {}

    std::vector<upp::register_::dto::ValidationGroupDto> validate(MirtCheckContext& context,
                                                                  efs1::register_::Report& report) override;

private:
    const ::validation::engine::process::Efs1ValidationEngine& efs1ValidationEngine_;
};

}  // namespace mirt::app::service
