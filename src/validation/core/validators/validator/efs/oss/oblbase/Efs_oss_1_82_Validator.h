#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_Amounts_Month_Base_Validator.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.82", period codes 03: "СНачала"/"СуммаИнв" equals "СуммаИнв" of the three months (0 for an absent one).
class Efs_oss_1_82_Validator final : public Efs_oss_Amounts_Month_Base_Validator {
public:
    static inline const CodeList CORRECT_CODES = CodeList{"03"};

    using Efs_oss_Amounts_Month_Base_Validator::Efs_oss_Amounts_Month_Base_Validator;
    std::vector<OptDecimal> getPeriods(const model::BazaOss& baza) const override {
        return {summaInvOf(baza.firstMonth), summaInvOf(baza.secondMonth), summaInvOf(baza.thirdMonth)};
    }
    const CodeList& getCorrectCodes() const override { return CORRECT_CODES; }
};

}  // namespace validation::core::validators::validator::efs::oss
