#pragma once

// Rules on the ЛьготныйСтаж lines of one service period: the first line fixes the codes the
// following lines may carry.

#include <functional>

#include "validation/core/validators/validator/staj/StajRuleSupport.h"

namespace validation::core::validators::validator {

// "ВС.ЕФС-СЗВ-СТАЖ.1.34": a first line with a special-conditions code and no ИС Основание requires
// ОУТ 27-1 or 27-2 in every following line.
MIRT_STAJ_RULE(Efs_szvStaj_1_34_Validator);

// "ВС.ЕФС-СЗВ-СТАЖ.1.35" and "ВС.ЕФС-СЗВ-СТАЖ.1.36": a first line whose ВЛ Основание is of the rule's
// set allows only codes of that set, or none, in the following lines.
class StajLeadingVlRule : public StajRule {
public:
    using VlTypes = std::vector<staj::VlForDnpType>;
    StajLeadingVlRule(ValidationInfo info, ValidationObject validationObject, VlTypes vlTypes,
                      Person person, StajId stajId)
        : StajRule(std::move(info), std::move(validationObject), std::move(person), stajId),
          vlTypes_(std::move(vlTypes)) {}
    ValidationResults validate() override;

protected:
    // The entry test: a line without ВЛ, without ВЛ Основание or with one of the set passes.
    std::function<bool(const model::Efs1ExperienceInfo&)> closure() const;
    bool member(const std::optional<staj::VlForDnpType>& type) const;

    VlTypes vlTypes_;
};

class Efs_szvStaj_1_35_Validator final : public StajLeadingVlRule {
public:
    using StajLeadingVlRule::StajLeadingVlRule;
};

class Efs_szvStaj_1_36_Validator final : public StajLeadingVlRule {
public:
    using StajLeadingVlRule::StajLeadingVlRule;
};

}  // namespace validation::core::validators::validator
