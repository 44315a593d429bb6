#pragma once

#include "mirt/app/port/Efs1ValidationEnginePort.h"
#include "mirt/app/service/Efs1ValidationService.h"
#include "mirt/offline/ReportInMemoryStorage.h"

namespace mirt::app::service {

// Stage 2: one run of the validation engine over the stored report; its check blocks are
// answered in their order. common::IllegalStateException
// "Нет отчёта в памяти" when the store holds no report.
class Efs1ValidationServiceImpl final : public Efs1ValidationService {
public:
    Efs1ValidationServiceImpl(port::Efs1ValidationEnginePort& efs1ValidationEngine,
                              offline::ReportInMemoryStorage& reportInMemoryStorage)
        : efs1ValidationEngine_(efs1ValidationEngine), reportInMemoryStorage_(reportInMemoryStorage) {}

    std::vector<upp::register_::dto::ValidationGroupDto> validate(MirtCheckContext& context) override;

private:
    port::Efs1ValidationEnginePort& efs1ValidationEngine_;
    offline::ReportInMemoryStorage& reportInMemoryStorage_;
};

}  // namespace mirt::app::service
