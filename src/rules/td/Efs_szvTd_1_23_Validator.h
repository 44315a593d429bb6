/*
 * Declares a check that keeps a statement status block and the person to name in its error.
 */
#pragma once

#include "rules/td/SzvTdRuleSupport.h"

namespace mirt::rules::td {

// "ВС.ЕФС-СЗВ-ТД.1.23": a submitted statement carries its date.
class Efs_szvTd_1_23_Validator final : public framework::StaticValidator {
public:
    Efs_szvTd_1_23_Validator(framework::ValidationInfo info, framework::ValidationObject value,
                             framework::Person person)
        : framework::StaticValidator(std::move(info)), value_(std::move(value)), person_(std::move(person)) {}
    framework::ValidationResults validate() override;

private:
    // Expected to hold a model::Ref<model::StatementStatusBlockEfsTd>; without one, validate
    // returns no results.
    framework::ValidationObject value_;
    framework::Person person_;
};

}  // namespace mirt::rules::td
