#pragma once

// "ВС.ЕФС-1.1.5": the insurance number of a person is unique within subsection 1 of section 1.
// Runs once per report after all batches, over the person data they gathered.

#include "common/context/WkbTxContextPropagationAdapter.h"
#include "validation/core/document/batch/Efs1PersonData.h"
#include "validation/core/document/efs1/metaImpl/HeaderMetaImpl.h"
#include "validation/core/validators/Validator.h"

namespace validation::core::validators::validator::efs::efs1 {

class Efs1_1_5_Validator final : public StaticValidator {
public:
    // Persons whose element records are fetched in one request.
    static constexpr std::size_t kBatchSize = 500;

    Efs1_1_5_Validator(ValidationInfo info, document::batch::PositionPersonDataMap validationMap,
                       document::efs1::metaImpl::SzvEfsMetaImpl szvEfsMeta,
                       common::context::WkbTxContextPropagationAdapter* wkbTxContextPropagationAdapter)
        : StaticValidator(std::move(info)),
          validationMap_(std::move(validationMap)),
          szvEfsMeta_(std::move(szvEfsMeta)),
          wkbTxContextPropagationAdapter_(wkbTxContextPropagationAdapter) {}
    ValidationResults validate() override;

    using Duplicate = std::pair<std::int32_t, std::shared_ptr<const document::batch::Efs1PersonData>>;
    // Every person whose number (absent counts as one value) is held by two or more, in position order.
    std::vector<Duplicate> findDuplicateSnils() const;

private:
    ValidationResults processErrorList(const std::vector<Duplicate>& duplicates) const;

    document::batch::PositionPersonDataMap validationMap_;
    document::efs1::metaImpl::SzvEfsMetaImpl szvEfsMeta_;
    common::context::WkbTxContextPropagationAdapter* wkbTxContextPropagationAdapter_;
};

}  // namespace validation::core::validators::validator::efs::efs1
