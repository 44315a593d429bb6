/*
 * Fills in the two hooks of the shared month comparison for period "03".
 */
#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_Amounts_Month_Base_Validator.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.84", period codes 03: "СНачала"/"Всего" equals "Всего" of the three months.
class Efs_oss_1_84_Validator final : public Efs_oss_Amounts_Month_Base_Validator {
public:
    // Defined inline in the class, so the header needs no matching source file.
    static inline const CodeList CORRECT_CODES = CodeList{"03"};

    using Efs_oss_Amounts_Month_Base_Validator::Efs_oss_Amounts_Month_Base_Validator;
    std::vector<OptDecimal> getPeriods(const model::BazaOss& baza) const override {
        // Three terms only, naKonec being left out: months of 10, 20 and 30 call for 60.
        return {vsegoOf(baza.firstMonth), vsegoOf(baza.secondMonth), vsegoOf(baza.thirdMonth)};
    }
    const CodeList& getCorrectCodes() const override { return CORRECT_CODES; }
};

}  // namespace validation::core::validators::validator::efs::oss
