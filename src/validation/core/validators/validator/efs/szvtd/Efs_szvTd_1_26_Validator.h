#pragma once

#include "validation/core/document/efs1/structure/Efs1Model.h"
#include "validation/core/validators/validator/efs/szvtd/SzvTdRuleSupport.h"

namespace validation::core::validators::validator::efs::szvtd {

// "ВС.ЕФС-СЗВ-ТД.1.26": a registration number given in an event is that of the employer or of the
// employer for whom the report is made.
class Efs_szvTd_1_26_Validator final : public StaticValidator {
public:
    Efs_szvTd_1_26_Validator(ValidationInfo info, ValidationObject validationObject, Person person,
                             document::Ref<model::Efs1> efs1, WorkActivityId workActivityId)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          efs1_(std::move(efs1)),
          workActivityId_(workActivityId) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    Person person_;
    document::Ref<model::Efs1> efs1_;
    WorkActivityId workActivityId_;
};

}  // namespace validation::core::validators::validator::efs::szvtd
