#pragma once

#include "engine/ManageErrorParameters.h"
#include "engine/Efs1PersonMapper.h"
#include "engine/Efs1ValidationIntegrationPort.h"
#include "engine/Efs1ValidationRecords.h"

namespace mirt::engine {

// Maps one loaded batch of persons and lets the document assemble and run its rules.
class Efs1PersonsBatchValidationService {
public:
    Efs1PersonsBatchValidationService(const engine::Efs1PersonMapper& personMapper,
                                      const engine::Efs1ValidationIntegrationPort& integrationPort,
                                      const engine::ManageErrorParameters& manageErrorParameters)
        : efs1PersonMapper_(personMapper),
          efs1ValidationIntegrationPort_(integrationPort),
          manageErrorParameters_(manageErrorParameters) {}

    BatchValidationResult processLoadedPersonsBatch(const PersonsBatchValidationContext& context) const;
    // The batch's persons, the first at offset + 1, mapped and their rules assembled.
    rules::framework::BatchValidatorsData prepareBatchValidatorsData(
        rules::framework::Efs1Document& document, const std::vector<const ::mirt::report::records::PersonDto*>& persons,
        std::int32_t offset) const;

private:
    const engine::Efs1PersonMapper& efs1PersonMapper_;
    const engine::Efs1ValidationIntegrationPort& efs1ValidationIntegrationPort_;
    const engine::ManageErrorParameters& manageErrorParameters_;
};

}  // namespace mirt::engine
