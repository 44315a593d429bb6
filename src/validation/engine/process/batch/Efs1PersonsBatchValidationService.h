#pragma once

#include "validation/engine/config/ManageErrorParameters.h"
#include "validation/engine/mapper/efs1/Efs1PersonMapper.h"
#include "validation/engine/port/integration/Efs1ValidationIntegrationPort.h"
#include "validation/engine/process/Efs1ValidationRecords.h"

namespace validation::engine::process::batch {

// Maps one loaded batch of persons and lets the document assemble and run its rules.
class Efs1PersonsBatchValidationService {
public:
    Efs1PersonsBatchValidationService(const mapper::efs1::Efs1PersonMapper& personMapper,
                                      const port::integration::Efs1ValidationIntegrationPort& integrationPort,
                                      const config::ManageErrorParameters& manageErrorParameters)
        : efs1PersonMapper_(personMapper),
          efs1ValidationIntegrationPort_(integrationPort),
          manageErrorParameters_(manageErrorParameters) {}

    BatchValidationResult processLoadedPersonsBatch(const PersonsBatchValidationContext& context) const;
    // The batch's persons, the first at offset + 1, mapped and their rules assembled.
    core::validators::BatchValidatorsData prepareBatchValidatorsData(
        core::validators::Efs1Document& document,
        const std::vector<const ::efs1::register_::dto::person::PersonDto*>& persons, std::int32_t offset) const;

private:
    const mapper::efs1::Efs1PersonMapper& efs1PersonMapper_;
    const port::integration::Efs1ValidationIntegrationPort& efs1ValidationIntegrationPort_;
    const config::ManageErrorParameters& manageErrorParameters_;
};

}  // namespace validation::engine::process::batch
