#pragma once

#include "support/ReportFixture.h"
#include "validation/engine/config/ManageErrorParameters.h"
#include "validation/engine/factory/Efs1DocumentFactory.h"
#include "validation/engine/mapper/efs1/Efs1Mapper.h"
#include "validation/core/document/efs1/metaImpl/Efs1MetadataMapper.h"
#include "validation/engine/mapper/upp/ValidationGroupMapper.h"
#include "validation/engine/process/Efs1ValidationEngine.h"
#include "validation/engine/process/batch/Efs1PersonsBatchValidationService.h"
#include "validation/engine/process/group/ValidationResultService.h"

namespace mirt::testing {

// The offline ports over one stored report and the engine's mappers and services, without the
// dictionary cache, the QV port and the transaction context; batches of 10.
struct OfflineEngineParts {
    mirt::testing::ReportFixture store;
    validation::engine::port::source::Efs1ValidationSourcePort source;
    validation::engine::port::integration::Efs1ValidationIntegrationPort integration;
    validation::engine::mapper::efs1::Efs1UzzpMapper uzzp;
    validation::engine::mapper::efs1::Efs1SzpGosMapper szpGos{uzzp};
    validation::engine::mapper::efs1::Efs1PersonMapper persons{szpGos};
    validation::engine::mapper::efs1::Efs1OssMapper oss;
    validation::engine::mapper::efs1::Efs1Mapper header{persons, oss, nullptr};
    validation::engine::mapper::efs1::Efs1MetadataMapper metadataMapper;
    validation::engine::config::ManageErrorParameters settings;
    validation::engine::process::batch::Efs1PersonsBatchValidationService batch{persons, integration, settings};
    validation::engine::process::group::ValidationResultService grouping;
    validation::engine::mapper::upp::ValidationGroupMapper groupMapper;

    // One engine run over the stored report of process "mirt-1".
    validation::engine::process::ValidationRunResult run(validation::engine::factory::Efs1DocumentFactory& factory,
                                                         unsigned threads) {
        validation::engine::process::Efs1ValidationEngine engine(
            {factory, batch, grouping, groupMapper}, 10, threads);
        validation::engine::process::Efs1ValidationRunRequest request;
        request.processId = "mirt-1";
        return engine.validate(*store.getCurrentReport(), request);
    }
};

}  // namespace mirt::testing
