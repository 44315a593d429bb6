#pragma once

#include "model/Efs1Model.h"
#include "rules/td/SzvTdRuleSupport.h"

namespace mirt::rules::td {

// "ВС.ЕФС-СЗВ-ТД.1.26": a registration number given in an event is that of the employer or of the
// employer for whom the report is made.
class Efs_szvTd_1_26_Validator final : public framework::StaticValidator {
public:
    Efs_szvTd_1_26_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                             framework::Person person, model::Ref<model::Efs1> efs1, WorkActivityId workActivityId)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          efs1_(std::move(efs1)),
          workActivityId_(workActivityId) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    framework::Person person_;
    model::Ref<model::Efs1> efs1_;
    WorkActivityId workActivityId_;
};

}  // namespace mirt::rules::td
