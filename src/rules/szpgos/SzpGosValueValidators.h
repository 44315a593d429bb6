#pragma once

// Rules on one public-service pay element by itself: the block's type and period, the
// period of one "УЗиЗП", the value of one "СоУЗ".

#include "rules/szpgos/SzpGosSupport.h"

namespace mirt::rules::szpgos {

// A corrective or cancelling block carries "КоррОтмПериод" ("ВС.ЕФС-СЗПГос.1.1").
MIRT_SZPGOS_ELEMENT_RULE(Efs_szpGos_1_1_Validator)
// A source or corrective block has "УЗиЗП" ("ВС.ЕФС-СЗПГос.1.23").
MIRT_SZPGOS_ELEMENT_RULE(Efs_szpGos_1_23_Validator)
// The start of "Период" is not after its end ("ВС.ЕФС-СЗПГос.1.20").
MIRT_SZPGOS_ELEMENT_RULE(Efs_szpGos_1_20_Validator)
// "ВМП" allows 0 to 4 ("ВС.ЕФС-СЗПГос.1.4").
MIRT_SZPGOS_ELEMENT_RULE(Efs_szpGos_1_4_Validator)
// "УОМП" allows 0 to 3 ("ВС.ЕФС-СЗПГос.1.5").
MIRT_SZPGOS_ELEMENT_RULE(Efs_szpGos_1_5_Validator)
// "ПС" allows 0 to 2 ("ВС.ЕФС-СЗПГос.1.6").
MIRT_SZPGOS_ELEMENT_RULE(Efs_szpGos_1_6_Validator)
// "ФМП", "РМБ", "РСМП" and "ФАП" allow 0 and 1 ("ВС.ЕФС-СЗПГос.1.7").
MIRT_SZPGOS_ELEMENT_RULE(Efs_szpGos_1_7_Validator)

// "ОтчетныйПериод" is not later than the month of "ДатаЗаполнения" ("ВС.ЕФС-СЗПГос.1.24").
class Efs_szpGos_1_24_Validator final : public framework::StaticValidator {
public:
    Efs_szpGos_1_24_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                              Person person, SzpGosId szpgosId, std::optional<LocalDate> fillingDate)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          szpgosId_(szpgosId),
          fillingDate_(fillingDate) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    Person person_;
    SzpGosId szpgosId_;
    std::optional<LocalDate> fillingDate_;
};

}  // namespace mirt::rules::szpgos
