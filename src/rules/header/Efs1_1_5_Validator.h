#pragma once

// "ВС.ЕФС-1.1.5": the insurance number of a person is unique within subsection 1 of section 1.
// Runs once per report after all batches, over the person data they gathered.

#include "platform/WkbTxContextPropagationAdapter.h"
#include "model/Efs1PersonData.h"
#include "model/HeaderMetaImpl.h"
#include "rules/framework/Validator.h"

namespace mirt::rules::header {

class Efs1_1_5_Validator final : public framework::StaticValidator {
public:
    // Persons whose element records are fetched in one request.
    static constexpr std::size_t kBatchSize = 500;

    Efs1_1_5_Validator(framework::ValidationInfo info, model::PositionPersonDataMap validationMap,
                       model::SzvEfsMetaImpl szvEfsMeta,
                       platform::WkbTxContextPropagationAdapter* wkbTxContextPropagationAdapter)
        : framework::StaticValidator(std::move(info)),
          validationMap_(std::move(validationMap)),
          szvEfsMeta_(std::move(szvEfsMeta)),
          wkbTxContextPropagationAdapter_(wkbTxContextPropagationAdapter) {}
    framework::ValidationResults validate() override;

    using Duplicate = std::pair<std::int32_t, std::shared_ptr<const model::Efs1PersonData>>;
    // Every person whose number (absent counts as one value) is held by two or more, in position order.
    std::vector<Duplicate> findDuplicateSnils() const;

private:
    framework::ValidationResults processErrorList(const std::vector<Duplicate>& duplicates) const;

    model::PositionPersonDataMap validationMap_;
    model::SzvEfsMetaImpl szvEfsMeta_;
    platform::WkbTxContextPropagationAdapter* wkbTxContextPropagationAdapter_;
};

}  // namespace mirt::rules::header
