#pragma once

// Rules on the numbers of one "Квалификация": signs, upper bounds and the total.

#include <vector>

#include "rules/szpgos/SzpGosSupport.h"

namespace mirt::rules::szpgos {

// "РабВремяНорма", "РабВремяФакт" and every "КоличСпецЧ" are at least 0 ("ВС.ЕФС-СЗПГос.1.16").
class Efs_szpGos_1_16_Validator final : public framework::StaticValidator {
public:
    Efs_szpGos_1_16_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                              Person person, SzpGosId szpgosId)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          szpgosId_(szpgosId) {}
    framework::ValidationResults validate() override;

    void getValues(const model::QualificationEfs& qualification);

private:
    framework::ValidationObject validationObject_;
    std::optional<Decimal> actualTime_;
    std::optional<Decimal> standardTime_;
    std::optional<std::vector<std::optional<Decimal>>> specialHoursList_;
    Person person_;
    SzpGosId szpgosId_;
};

// "РабВремяФакт" at most 496 and "РабВремяНорма" at most 372 ("ВС.ЕФС-СЗПГос.1.17").
class Efs_szpGos_1_17_Validator final : public framework::StaticValidator {
public:
    Efs_szpGos_1_17_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                              Person person, SzpGosId szpgosId)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          szpgosId_(szpgosId) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    std::optional<Decimal> actualTime_;
    std::optional<Decimal> standardTime_;
    Person person_;
    SzpGosId szpgosId_;
};

// "РазмерФЧ", every "Сумма" and "Итого" are at least 0 ("ВС.ЕФС-СЗПГос.1.18").
MIRT_SZPGOS_ELEMENT_RULE(Efs_szpGos_1_18_Validator)
// "РазмерФЧ" is below 1000000 ("ВС.ЕФС-СЗПГос.1.19").
MIRT_SZPGOS_PERSON_RULE(Efs_szpGos_1_19_Validator)
// "Итого" equals the sum of every "Сумма" ("ВС.ЕФС-СЗПГос.1.21").
MIRT_SZPGOS_ELEMENT_RULE(Efs_szpGos_1_21_Validator)

}  // namespace mirt::rules::szpgos
