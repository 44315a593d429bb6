/*
 * Supplies the inherited month comparison with its two variable parts: the period codes it covers
 * and the amounts to add.
 */
#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_Amounts_Month_Base_Validator.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.81", period codes 06, 09, 12: "СНачала"/"Всего" equals "Всего" of the three months
// and "НаКонец".
class Efs_oss_1_81_Validator final : public Efs_oss_Amounts_Month_Base_Validator {
public:
    static inline const CodeList CORRECT_CODES = laterPeriodList();

    using Efs_oss_Amounts_Month_Base_Validator::Efs_oss_Amounts_Month_Base_Validator;
    std::vector<OptDecimal> getPeriods(const model::BazaOss& baza) const override {
        // The fourth term is what sets this apart from the "03" rule: months of 10, 20 and 30 with
        // 100 in naKonec call for 160.
        return {vsegoOf(baza.firstMonth), vsegoOf(baza.secondMonth), vsegoOf(baza.thirdMonth), vsegoOf(baza.naKonec)};
    }
    const CodeList& getCorrectCodes() const override { return CORRECT_CODES; }
};

}  // namespace validation::core::validators::validator::efs::oss
