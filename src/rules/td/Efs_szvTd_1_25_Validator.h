/*
 * Declares the check and holds the event object, the person and the activity id that validate puts
 * into an error.
 */
#pragma once

#include "rules/td/SzvTdRuleSupport.h"

namespace mirt::rules::td {

// "ВС.ЕФС-СЗВ-ТД.1.25": a renaming names both РегНомер1 and РегНомер2.
class Efs_szvTd_1_25_Validator final : public framework::StaticValidator {
public:
    Efs_szvTd_1_25_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                             framework::Person person, WorkActivityId workActivityId)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          workActivityId_(workActivityId) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    framework::Person person_;
    // May be empty; the error then carries no object ids, and the verdict is unaffected.
    WorkActivityId workActivityId_;
};

}  // namespace mirt::rules::td
