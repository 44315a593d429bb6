#pragma once

#include "mirt/app/service/Efs1ValidationService.h"
#include "mirt/offline/ReportInMemoryStorage.h"
#include "validation/engine/process/Efs1ValidationEngine.h"

namespace mirt::app::service {

// Stage 2: one run of the validation engine over the stored report (the engine's pool lives
// for the run); its check blocks are answered in their order, failures pass unchanged.
// common::IllegalStateException "Нет отчёта в памяти" when the store holds no report.
class Efs1ValidationServiceImpl final : public Efs1ValidationService {
public:
    Efs1ValidationServiceImpl(const ::validation::engine::process::Efs1ValidationEngine& efs1ValidationEngine,
                              offline::ReportInMemoryStorage& reportInMemoryStorage)
        : efs1ValidationEngine_(efs1ValidationEngine), reportInMemoryStorage_(reportInMemoryStorage) {}

    std::vector<upp::register_::dto::ValidationGroupDto> validate(MirtCheckContext& context) override;

private:
    const ::validation::engine::process::Efs1ValidationEngine& efs1ValidationEngine_;
    offline::ReportInMemoryStorage& reportInMemoryStorage_;
};

}  // namespace mirt::app::service
