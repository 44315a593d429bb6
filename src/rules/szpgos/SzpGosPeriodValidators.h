#pragma once

// Rules on the periods of a public-service pay block: its type against "КоррОтмПериод",
// the entries' periods against the reporting month, and the overlaps of contract periods.

#include <vector>

#include "rules/szpgos/SzpGosSupport.h"

namespace mirt::rules::szpgos {

using model::TimePeriod;

// A source block carries no "КоррОтмПериод" ("ВС.ЕФС-СЗПГос.1.2").
MIRT_SZPGOS_ELEMENT_RULE(Efs_szpGos_1_2_Validator)

// Every "Период" of the block lies in its reporting month ("ВС.ЕФС-СЗПГос.1.3").
class Efs_szpGos_1_3_Validator final : public framework::StaticValidator {
public:
    Efs_szpGos_1_3_Validator(framework::ValidationInfo info, std::vector<framework::ValidationObject> validationObject,
                             model::Ref<model::SZPGos> szpGos, Person person, SzpGosId szpgosId)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          szpGos_(std::move(szpGos)),
          person_(std::move(person)),
          szpgosId_(szpgosId) {}
    framework::ValidationResults validate() override;

private:
    std::vector<framework::ValidationObject> validationObject_;
    model::Ref<model::SZPGos> szpGos_;
    Person person_;
    SzpGosId szpgosId_;
};

// Main-job periods do not overlap and their lengths fit the month ("ВС.ЕФС-СЗПГос.1.9").
class Efs_szpGos_1_9_Validator final : public framework::StaticValidator {
public:
    Efs_szpGos_1_9_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                             Person person, SzpGosId szpgosId)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          szpgosId_(szpgosId) {}
    framework::ValidationResults validate() override;

    // The main-job periods sorted by start; equal starts keep their order.
    static std::vector<TimePeriod> getTimePeriodList(const model::RefList<model::UzzpEfs>& uzzpList);
    // Days of the month of "КоррОтмПериод", else of "ОтчетныйПериод"; nothing without one.
    static std::optional<int> getCountDaysInMonth(const model::SZPGos& block);
    static bool checkTimePeriods(const std::vector<TimePeriod>& sorted);
    static bool checkDaysAmounts(const std::vector<TimePeriod>& sorted, int days);

private:
    framework::ValidationObject validationObject_;
    Person person_;
    SzpGosId szpgosId_;
};

// No external part-time period overlaps a main or internal one ("ВС.ЕФС-СЗПГос.1.10").
class Efs_szpGos_1_10_Validator final : public framework::StaticValidator {
public:
    Efs_szpGos_1_10_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                              Person person, SzpGosId szpgosId)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          szpgosId_(szpgosId) {}
    framework::ValidationResults validate() override;

    void getPeriodLists(const std::vector<model::Ref<model::UzzpEfs>>& uzzpList);
    bool checkTimePeriods() const;

private:
    framework::ValidationObject validationObject_;
    std::optional<std::vector<TimePeriod>> periodsMain_;
    std::optional<std::vector<TimePeriod>> periodsExternal_;
    Person person_;
    SzpGosId szpgosId_;
};

}  // namespace mirt::rules::szpgos
