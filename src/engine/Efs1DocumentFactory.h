/*
 * Declares the factory that holds the long-lived collaborators of document building, while
 * everything belonging to one run comes in through the source data of each call.
 */
#pragma once

#include <memory>

#include "platform/WkbTxContextPropagationAdapter.h"
#include "log/Logger.h"
#include "model/Efs1MetadataMapper.h"
#include "rules/framework/Efs1Document.h"
#include "engine/ManageErrorParameters.h"
#include "engine/Efs1Mapper.h"
#include "engine/Efs1ValidationSourceData.h"

namespace mirt::engine {

// Builds the validation document of one run from its source data; its element views read the
// report's element positions.
class Efs1DocumentFactory {
public:
    // References and raw pointers are stored as given and not owned, so what they refer to must
    // outlive the factory.
    Efs1DocumentFactory(const engine::Efs1Mapper& efs1Mapper, const model::Efs1MetadataMapper& metadataMapper,
                        dictionaries::MdmCachePort* mdmCacheService,
                        const engine::ManageErrorParameters& manageErrorParameters,
                        platform::WkbTxContextPropagationAdapter* adapter,
                        std::shared_ptr<rules::framework::Efs1RuleAssembly> ruleAssembly = nullptr)
        : efs1Mapper_(efs1Mapper),
          metadataMapper_(metadataMapper),
          mdmCacheService_(mdmCacheService),
          manageErrorParameters_(manageErrorParameters),
          adapter_(adapter),
          ruleAssembly_(std::move(ruleAssembly)) {}

    // Throws std::invalid_argument when the source has no header DTO, and also when the header
    // lacks its application or registration date, which the mapper requires.
    std::unique_ptr<rules::framework::Efs1Document> createEfs1Validation(
        const engine::Efs1ValidationSourceData& source) const;

private:
    const engine::Efs1Mapper& efs1Mapper_;
    const model::Efs1MetadataMapper& metadataMapper_;
    dictionaries::MdmCachePort* mdmCacheService_;
    const engine::ManageErrorParameters& manageErrorParameters_;
    platform::WkbTxContextPropagationAdapter* adapter_;
    // Shared by the documents this factory creates, as each call passes on a copy of the pointer;
    // null unless given.
    std::shared_ptr<rules::framework::Efs1RuleAssembly> ruleAssembly_;
    log::Logger log_{"mirt.validation.engine.factory.Efs1DocumentFactoryImpl"};
};

}  // namespace mirt::engine
