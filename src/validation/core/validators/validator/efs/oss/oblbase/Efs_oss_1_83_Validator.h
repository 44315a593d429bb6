#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_Amounts_Month_Base_Validator.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.83", period codes 06, 09, 12: "СНачала"/"СуммаИнв" equals "СуммаИнв" of the three
// months and "НаКонец" (0 for an absent one).
class Efs_oss_1_83_Validator final : public Efs_oss_Amounts_Month_Base_Validator {
public:
    static inline const CodeList CORRECT_CODES = laterPeriodList();

    using Efs_oss_Amounts_Month_Base_Validator::Efs_oss_Amounts_Month_Base_Validator;
    std::vector<OptDecimal> getPeriods(const model::BazaOss& baza) const override {
        return {summaInvOf(baza.firstMonth), summaInvOf(baza.secondMonth), summaInvOf(baza.thirdMonth),
                summaInvOf(baza.naKonec)};
    }
    const CodeList& getCorrectCodes() const override { return CORRECT_CODES; }
};

}  // namespace validation::core::validators::validator::efs::oss
