/*
 * Holds the collaborators that stay the same from run to run, so a call needs only the source data
 * of its run. The constructor just stores them, and the const build method hands them on to the
 * mapper without changing the factory.
 */
#pragma once

#include <memory>

#include "common/context/WkbTxContextPropagationAdapter.h"
#include "common/logging/Logger.h"
#include "validation/core/document/efs1/metaImpl/Efs1MetadataMapper.h"
#include "validation/core/validators/Efs1Document.h"
#include "validation/engine/config/ManageErrorParameters.h"
#include "validation/engine/mapper/efs1/Efs1Mapper.h"
#include "validation/engine/port/source/Efs1ValidationSourceData.h"

namespace validation::engine::factory {

// Builds the validation document of one run from its source data; its element views read the
// report's element positions.
class Efs1DocumentFactory {
public:
    // The mappers and settings are kept by reference and the ports by plain pointer, so the caller
    // must keep them alive as long as the factory is used.
    Efs1DocumentFactory(const mapper::efs1::Efs1Mapper& efs1Mapper,
                        const mapper::efs1::Efs1MetadataMapper& metadataMapper,
                        port::mdm::MdmCachePort* mdmCacheService,
                        const config::ManageErrorParameters& manageErrorParameters,
                        common::context::WkbTxContextPropagationAdapter* adapter,
                        std::shared_ptr<core::validators::Efs1RuleAssembly> ruleAssembly = nullptr)
        : efs1Mapper_(efs1Mapper),
          metadataMapper_(metadataMapper),
          mdmCacheService_(mdmCacheService),
          manageErrorParameters_(manageErrorParameters),
          adapter_(adapter),
          ruleAssembly_(std::move(ruleAssembly)) {}

    // Throws std::invalid_argument when the source has no efs1Dto; otherwise the caller owns the
    // returned document.
    std::unique_ptr<core::validators::Efs1Document> createEfs1Validation(
        const port::source::Efs1ValidationSourceData& source) const;

private:
    const mapper::efs1::Efs1Mapper& efs1Mapper_;
    const mapper::efs1::Efs1MetadataMapper& metadataMapper_;
    port::mdm::MdmCachePort* mdmCacheService_;
    const config::ManageErrorParameters& manageErrorParameters_;
    common::context::WkbTxContextPropagationAdapter* adapter_;
    // Each build passes a copy of this pointer, so all documents of one factory get the same
    // assembly, or null when none was given.
    std::shared_ptr<core::validators::Efs1RuleAssembly> ruleAssembly_;
    common::logging::Logger log_{"mirt.validation.engine.factory.Efs1DocumentFactoryImpl"};
};

}  // namespace validation::engine::factory
