#pragma once

#include "support/ReportFixture.h"
#include "engine/ManageErrorParameters.h"
#include "engine/Efs1DocumentFactory.h"
#include "engine/Efs1Mapper.h"
#include "model/Efs1MetadataMapper.h"
#include "engine/ValidationGroupMapper.h"
#include "engine/Efs1ValidationEngine.h"
#include "engine/Efs1PersonsBatchValidationService.h"
#include "engine/ValidationResultService.h"

namespace mirt::testing {

// The offline ports over one stored report and the engine's mappers and services, without the
// dictionary cache, the QV port and the transaction context; batches of 10.
struct OfflineEngineParts {
    mirt::testing::ReportFixture store;
    engine::Efs1ValidationSourcePort source;
    engine::Efs1ValidationIntegrationPort integration;
    engine::Efs1UzzpMapper uzzp;
    engine::Efs1SzpGosMapper szpGos{uzzp};
    engine::Efs1PersonMapper persons{szpGos};
    engine::Efs1OssMapper oss;
    engine::Efs1Mapper header{persons, oss, nullptr};
    model::Efs1MetadataMapper metadataMapper;
    engine::ManageErrorParameters settings;
    engine::Efs1PersonsBatchValidationService batch{persons, integration, settings};
    engine::ValidationResultService grouping;
    engine::ValidationGroupMapper groupMapper;

    // One engine run over the stored report of process "mirt-1".
    engine::ValidationRunResult run(engine::Efs1DocumentFactory& factory, unsigned threads) {
        engine::Efs1ValidationEngine engine({factory, batch, grouping, groupMapper}, 10, threads);
        engine::Efs1ValidationRunRequest request;
        request.processId = "mirt-1";
        return engine.validate(*store.getCurrentReport(), request);
    }
};

}  // namespace mirt::testing
