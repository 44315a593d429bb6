#pragma once

// Rules on one СЗВ-СТАЖ record as a whole: its type, years and the dates of its periods.

#include <vector>

#include "model/Efs1Model.h"
#include "rules/staj/StajRuleSupport.h"

namespace mirt::rules::staj {

// "ВС.ЕФС-СЗВ-СТАЖ.1.1": a corrective or cancelling record names the year it corrects.
MIRT_STAJ_RULE(Efs_szvStaj_1_1_Validator);
// "ВС.ЕФС-СЗВ-СТАЖ.1.2": an initial, pension or contribution-payment record names no such year.
MIRT_STAJ_RULE(Efs_szvStaj_1_2_Validator);

// "ВС.ЕФС-СЗВ-СТАЖ.1.3": the periods of a pension record lie between 1 January of its year and today.
class Efs_szvStaj_1_3_Validator final : public framework::StaticValidator {
public:
    static constexpr std::int32_t RIGHT_TYPE = 2;
    Efs_szvStaj_1_3_Validator(framework::ValidationInfo info,
                              std::vector<framework::ValidationObject> validationObjects,
                              std::optional<std::int32_t> currentType, const std::optional<std::string>& reportPeriod,
                              framework::Person person, StajId stajId, LocalDate (*clock)() = today);
    framework::ValidationResults validate() override;

private:
    std::vector<framework::ValidationObject> validationObjects_;
    std::optional<std::int32_t> currentType_;
    std::optional<LocalDate> currentPeriod_;
    framework::Person person_;
    StajId stajId_;
    LocalDate (*clock_)();
};

// "ВС.ЕФС-СЗВ-СТАЖ.1.4": every period lies in the year the record's type chooses.
class Efs_szvStaj_1_4_Validator final : public StajRule {
public:
    using StajRule::StajRule;
    void getCurrentPeriod(std::optional<std::int32_t> stajType, const std::optional<std::string>& reportPeriod,
                          const std::optional<std::string>& correctedPeriod);
    framework::ValidationResults validate() override;

private:
    std::optional<int> checkedYear_;
};

// Periods none of whose lines carries one of the eight excluding ДопСведенияИС codes, in report order.
std::vector<model::Ref<model::Efs1ExperiencePeriod>> getFilteredPeriodList(
    const model::RefList<model::Efs1ExperiencePeriod>& periods);

// "ВС.ЕФС-СЗВ-СТАЖ.1.37": a period does not begin before its predecessor ends.
MIRT_STAJ_RULE(Efs_szvStaj_1_37_Validator);

// "ВС.ЕФС-СЗВ-СТАЖ.1.38": the summed days do not exceed the span from the first to the last period.
class Efs_szvStaj_1_38_Validator final : public StajRule {
public:
    using StajRule::StajRule;
    using Periods = std::vector<model::Ref<model::Efs1ExperiencePeriod>>;
    static std::int64_t getDifferenceBetweenLastAndFirstDay(const Periods& periods);
    static std::int64_t sumTotalDaysOfWork(const Periods& periods);
    framework::ValidationResults validate() override;
};

// "ВС.ЕФС-СЗВ-СТАЖ.1.43": an initial record with ОУТ or ВЛ needs a ДНП block of its year.
class Efs_szvStaj_1_43_Validator final : public StajRule {
public:
    Efs_szvStaj_1_43_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                               model::Ref<model::DnpEfs> dnp, framework::Person person, StajId stajId)
        : StajRule(std::move(info), std::move(validationObject), std::move(person), stajId), dnp_(std::move(dnp)) {}
    static bool hasValidExperiencePeriods(const model::RefList<model::Efs1ExperiencePeriod>& periods);
    framework::ValidationResults validate() override;

private:
    model::Ref<model::DnpEfs> dnp_;
};

// "ВС.ЕФС-СЗВ-СТАЖ.1.44": no period ends after the report's filling date.
class Efs_szvStaj_1_44_Validator final : public StajRule {
public:
    Efs_szvStaj_1_44_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                               model::Ref<model::Efs1> efs1, framework::Person person)
        : StajRule(std::move(info), std::move(validationObject), std::move(person), std::nullopt),
          efs1_(std::move(efs1)) {}
    framework::ValidationResults validate() override;

private:
    model::Ref<model::Efs1> efs1_;
};

// "ВС.ЕФС-СЗВ-СТАЖ.1.45": a record other than a cancelling one has periods.
MIRT_STAJ_RULE(Efs_szvStaj_1_45_Validator);
// "ВС.ЕФС-СЗВ-СТАЖ.1.46": the reporting year is not before 2023 (value: the ОтчетныйПериод text).
MIRT_STAJ_RULE(Efs_szvStaj_1_46_Validator);

// "ВС.ЕФС-СЗВ-СТАЖ.1.48": a contribution-payment record's years exceed the current one by one at most.
// "ВС.ЕФС-СЗВ-СТАЖ.1.49": an initial or pension record's year does not exceed the current one.
// Both read the clock when they run; the clock is a parameter for tests.
class Efs_szvStaj_1_48_Validator final : public StajRule {
public:
    Efs_szvStaj_1_48_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                               framework::Person person, StajId stajId, LocalDate (*clock)() = today)
        : StajRule(std::move(info), std::move(validationObject), std::move(person), stajId), clock_(clock) {}
    framework::ValidationResults validate() override;

private:
    LocalDate (*clock_)();
};

class Efs_szvStaj_1_49_Validator final : public StajRule {
public:
    Efs_szvStaj_1_49_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                               framework::Person person, StajId stajId, LocalDate (*clock)() = today)
        : StajRule(std::move(info), std::move(validationObject), std::move(person), stajId), clock_(clock) {}
    framework::ValidationResults validate() override;

private:
    LocalDate (*clock_)();
};

}  // namespace mirt::rules::staj
