/*
 * Extends the generic symbol check with the activity id, so that the error can point at the
 * event's block.
 */
#pragma once

#include "rules/generic/TextValidators.h"
#include "rules/td/SzvTdRuleSupport.h"

namespace mirt::rules::td {

// "ВС.ЕФС-СЗВ-ТД.1.28": the Должность or СтруктурноеПодразделение of an event holds permitted
// characters only.
class Efs_szvTd_1_28_Validator final : public generic::AllowedSymbolValidator {
public:
    // The info, the object and the person go to the base class, where validate finds them again;
    // only the id is kept here.
    Efs_szvTd_1_28_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                             framework::Person person, WorkActivityId workActivityId)
        : generic::AllowedSymbolValidator(std::move(info), std::move(validationObject), std::move(person)),
          workActivityId_(workActivityId) {}
    framework::ValidationResults validate() override;

private:
    WorkActivityId workActivityId_;
};

}  // namespace mirt::rules::td
