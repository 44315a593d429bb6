#pragma once

// Rules on the periods of a public-service pay block: its type against "КоррОтмПериод",
// the entries' periods against the reporting month, and the overlaps of contract periods.

#include <vector>

#include "validation/core/validators/validator/efs/szpgos/SzpGosSupport.h"

namespace validation::core::validators::validator::szpgos {

using document::TimePeriod;

// A source block carries no "КоррОтмПериод" ("ВС.ЕФС-СЗПГос.1.2").
MIRT_SZPGOS_ELEMENT_RULE(Efs_szpGos_1_2_Validator)

// Every "Период" of the block lies in its reporting month ("ВС.ЕФС-СЗПГос.1.3").
class Efs_szpGos_1_3_Validator final : public StaticValidator {
public:
    Efs_szpGos_1_3_Validator(ValidationInfo info, std::vector<ValidationObject> validationObject,
                             document::Ref<model::SZPGos> szpGos, Person person, SzpGosId szpgosId)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          szpGos_(std::move(szpGos)),
          person_(std::move(person)),
          szpgosId_(szpgosId) {}
    ValidationResults validate() override;

private:
    std::vector<ValidationObject> validationObject_;
    document::Ref<model::SZPGos> szpGos_;
    Person person_;
    SzpGosId szpgosId_;
};

// Main-job periods do not overlap and their lengths fit the month ("ВС.ЕФС-СЗПГос.1.9").
class Efs_szpGos_1_9_Validator final : public StaticValidator {
public:
    Efs_szpGos_1_9_Validator(ValidationInfo info, ValidationObject validationObject, Person person,
                             SzpGosId szpgosId)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          szpgosId_(szpgosId) {}
    ValidationResults validate() override;

    // The main-job periods sorted by start; equal starts keep their order.
    static std::vector<TimePeriod> getTimePeriodList(const document::RefList<model::UzzpEfs>& uzzpList);
    // Days of the month of "КоррОтмПериод", else of "ОтчетныйПериод"; nothing without one.
    static std::optional<int> getCountDaysInMonth(const model::SZPGos& block);
    static bool checkTimePeriods(const std::vector<TimePeriod>& sorted);
    static bool checkDaysAmounts(const std::vector<TimePeriod>& sorted, int days);

private:
    ValidationObject validationObject_;
    Person person_;
    SzpGosId szpgosId_;
};

// No external part-time period overlaps a main or internal one ("ВС.ЕФС-СЗПГос.1.10").
class Efs_szpGos_1_10_Validator final : public StaticValidator {
public:
    Efs_szpGos_1_10_Validator(ValidationInfo info, ValidationObject validationObject, Person person,
                              SzpGosId szpgosId)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          szpgosId_(szpgosId) {}
    ValidationResults validate() override;

    void getPeriodLists(const std::vector<document::Ref<model::UzzpEfs>>& uzzpList);
    bool checkTimePeriods() const;

private:
    ValidationObject validationObject_;
    std::optional<std::vector<TimePeriod>> periodsMain_;
    std::optional<std::vector<TimePeriod>> periodsExternal_;
    Person person_;
    SzpGosId szpgosId_;
};

}  // namespace validation::core::validators::validator::szpgos
