/*
 * Declares the check, which holds the person and the object under test until validate reads them.
 */
#pragma once

#include "rules/td/SzvTdRuleSupport.h"

namespace mirt::rules::td {

// "ВС.ЕФС-СЗВ-ТД.1.12": the person's СЗВ-ТД holds Заявления or ТД.
class Efs_szvTd_1_12_Validator final : public framework::StaticValidator {
public:
    Efs_szvTd_1_12_Validator(framework::ValidationInfo info, framework::ValidationObject value,
                             framework::Person person)
        : framework::StaticValidator(std::move(info)), person_(std::move(person)), value_(std::move(value)) {}
    framework::ValidationResults validate() override;

private:
    // Goes into the error only; the verdict rests on value_ alone.
    framework::Person person_;
    framework::ValidationObject value_;
};

}  // namespace mirt::rules::td
