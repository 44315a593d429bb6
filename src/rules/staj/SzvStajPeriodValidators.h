#pragma once

// Rules on the ЛьготныйСтаж lines of one service period: the first line fixes the codes the
// following lines may carry.

#include <array>

#include "rulegen/RuleTable.h"
#include "rules/framework/TableRule.h"
#include "rules/staj/StajRuleSupport.h"

namespace mirt::rules::staj {

// "ВС.ЕФС-СЗВ-СТАЖ.1.34": a first line with a special-conditions code and no ИС Основание requires
// ОУТ 27-1 or 27-2 in every following line.
MIRT_STAJ_RULE(Efs_szvStaj_1_34_Validator);

struct LeadingVlTypes {
    const framework::ValidationTypeInfo& code;
    std::string_view name;
    std::array<model::VlForDnpType, 4> vlTypes;
};

// "ВС.ЕФС-СЗВ-СТАЖ.1.35" and "ВС.ЕФС-СЗВ-СТАЖ.1.36": a first line whose ВЛ Основание is of the row's
// set allows only codes of that set, or none, in the following lines.
class StajLeadingVlRule final : public framework::TableRule<LeadingVlTypes, StajRule> {
    using T = model::VlForDnpType;
    using Staj = framework::EfsSzvStajValidationInfos;

public:
    static constexpr std::array<LeadingVlTypes, 2> rows{{
        {Staj::EFS_SZV_STAJ_1_35, "Efs_szvStaj_1_35_Validator", {T::SAMOLET, T::LETISP, T::SPECAV, T::ITSMAV}},
        {Staj::EFS_SZV_STAJ_1_36,
         "Efs_szvStaj_1_36_Validator",
         {T::CODE_27_SM, T::CODE_27_GD, T::CODE_27_SMHR, T::CODE_27_GDHR}},
    }};

    StajLeadingVlRule(framework::ValidationInfo info, const LeadingVlTypes& row,
                      framework::ValidationObject validationObject, framework::Person person, StajId stajId)
        : TableRule(std::move(info), row, std::move(validationObject), std::move(person), stajId) {}
    framework::ValidationResults validate() override;

private:
    bool member(const std::optional<model::VlForDnpType>& type) const;
};
static_assert(framework::rowsAreConsistent(StajLeadingVlRule::rows, "Efs_szvStaj_"));

}  // namespace mirt::rules::staj
