#pragma once

// Rules on the main payments ("ОВ-…") of one "Квалификация".

#include <array>

#include "rules/szpgos/SzpGosSupport.h"

namespace mirt::rules::szpgos {

// The main-payment codes fit "СистемаОплаты" ("ВС.ЕФС-СЗПГос.1.11").
class Efs_szpGos_1_11_Validator final : public framework::StaticValidator {
public:
    Efs_szpGos_1_11_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                              Person person, SzpGosId szpgosId)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          szpgosId_(szpgosId) {}
    framework::ValidationResults validate() override;

    // Pay systems that allow at most one main-payment code.
    static constexpr std::array<std::int32_t, 3> CODES_FOF_ONE_OV{1, 2, 3};

private:
    framework::ValidationObject validationObject_;
    Person person_;
    SzpGosId szpgosId_;
};

// The "ОВ-04" amount lies within 0.8 to 1.2 of the rate for the hours worked ("ВС.ЕФС-СЗПГос.1.12").
MIRT_SZPGOS_PERSON_RULE(Efs_szpGos_1_12_Validator)

}  // namespace mirt::rules::szpgos
