#pragma once

#include "validation/core/validators/validator/efs/szvtd/SzvTdRuleSupport.h"

namespace validation::core::validators::validator::efs::szvtd {

// "ВС.ЕФС-СЗВ-ТД.1.25": a renaming names both РегНомер1 and РегНомер2.
class Efs_szvTd_1_25_Validator final : public StaticValidator {
public:
    Efs_szvTd_1_25_Validator(ValidationInfo info, ValidationObject validationObject, Person person,
                             WorkActivityId workActivityId)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          workActivityId_(workActivityId) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    Person person_;
    WorkActivityId workActivityId_;
};

}  // namespace validation::core::validators::validator::efs::szvtd
