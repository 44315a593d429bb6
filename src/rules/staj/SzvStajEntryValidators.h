#pragma once

// Rules on one ЛьготныйСтаж line of a service period and on its ТУ, ОУТ, ИС, ВЛ, ДопСведенияИС
// and СОУТ parts.

#include "rules/staj/StajRuleSupport.h"

namespace mirt::rules::staj {

// A rule that also reads the ЛьготныйСтаж line around its value.
class StajEntryContextRule : public StajRule {
public:
    StajEntryContextRule(framework::ValidationInfo info, framework::ValidationObject validationObject,
                         model::Ref<model::Efs1ExperienceInfo> experienceInfo, framework::Person person, StajId stajId)
        : StajRule(std::move(info), std::move(validationObject), std::move(person), stajId),
          experienceInfo_(std::move(experienceInfo)) {}

protected:
    model::Ref<model::Efs1ExperienceInfo> experienceInfo_;
};

// A rule that also reads the ВЛ block around its value.
class StajVlRule : public StajRule {
public:
    StajVlRule(framework::ValidationInfo info, framework::ValidationObject validationObject,
               model::Ref<model::VlForDnp> vlForDnp, framework::Person person, StajId stajId)
        : StajRule(std::move(info), std::move(validationObject), std::move(person), stajId),
          vlForDnp_(std::move(vlForDnp)) {}

protected:
    model::Ref<model::VlForDnp> vlForDnp_;
};

// A rule on the ВЛ output in hours that also reads the ВЛ Основание.
class StajVlHoursRule : public StajRule {
public:
    StajVlHoursRule(framework::ValidationInfo info, framework::ValidationObject validationObject,
                    std::optional<model::VlForDnpType> vlForDnpType, framework::Person person, StajId stajId)
        : StajRule(std::move(info), std::move(validationObject), std::move(person), stajId),
          vlForDnpType_(vlForDnpType) {}

protected:
    std::optional<model::VlForDnpType> vlForDnpType_;
};

#define MIRT_STAJ_CONTEXT_RULE(Name, Base)                \
    class Name final : public Base {                      \
    public:                                               \
        using Base::Base;                                 \
        framework::ValidationResults validate() override; \
    }

// "ВС.ЕФС-СЗВ-СТАЖ.1.5": a ТУ Основание of the northern set needs its Коэффициент (value: the ТУ).
MIRT_STAJ_RULE(Efs_szvStaj_1_5_Validator);
// "ВС.ЕФС-СЗВ-СТАЖ.1.6": ДЛОТПУСК needs ВЛ Основание and ОУТ Код and ПозицияСписка (value: the code).
MIRT_STAJ_CONTEXT_RULE(Efs_szvStaj_1_6_Validator, StajEntryContextRule);
// "ВС.ЕФС-СЗВ-СТАЖ.1.7": a ВЛ Основание of the medical and teaching set needs ДоляСтавки (value: the ВЛ).
MIRT_STAJ_RULE(Efs_szvStaj_1_7_Validator);
// "ВС.ЕФС-СЗВ-СТАЖ.1.8": ten ДопСведенияИС codes exclude a ТУ Основание.
MIRT_STAJ_RULE(Efs_szvStaj_1_8_Validator);
// "ВС.ЕФС-СЗВ-СТАЖ.1.10": flight work does not give zero hours and zero minutes.
MIRT_STAJ_CONTEXT_RULE(Efs_szvStaj_1_10_Validator, StajVlHoursRule);
// "ВС.ЕФС-СЗВ-СТАЖ.1.11": РЕАКТИВН and НОРМСП give hours above zero and no minutes.
MIRT_STAJ_CONTEXT_RULE(Efs_szvStaj_1_11_Validator, StajVlHoursRule);
// "ВС.ЕФС-СЗВ-СТАЖ.1.13": the ИС calendar output is not zero and stands beside ТУ, ОУТ or УИК104.
MIRT_STAJ_CONTEXT_RULE(Efs_szvStaj_1_13_Validator, StajEntryContextRule);
// "ВС.ЕФС-СЗВ-СТАЖ.1.14": the ВЛ output in hours only for its set of Основание codes.
MIRT_STAJ_CONTEXT_RULE(Efs_szvStaj_1_14_Validator, StajVlRule);
// "ВС.ЕФС-СЗВ-СТАЖ.1.15": ДоляСтавки at most 1 for the medical and teaching codes.
MIRT_STAJ_CONTEXT_RULE(Efs_szvStaj_1_15_Validator, StajVlRule);
// "ВС.ЕФС-СЗВ-СТАЖ.1.16": ДоляСтавки only for the medical and teaching codes.
MIRT_STAJ_CONTEXT_RULE(Efs_szvStaj_1_16_Validator, StajVlRule);
// "ВС.ЕФС-СЗВ-СТАЖ.1.17": the medical codes carry ДоляСтавки and no output.
MIRT_STAJ_CONTEXT_RULE(Efs_szvStaj_1_17_Validator, StajVlRule);
// "ВС.ЕФС-СЗВ-СТАЖ.1.18" (27-ПД) and "ВС.ЕФС-СЗВ-СТАЖ.1.19" (27-ПДРК): ДоляСтавки, no calendar
// output and no minutes (value: the ВЛ Основание).
MIRT_STAJ_CONTEXT_RULE(Efs_szvStaj_1_18_Validator, StajVlRule);
MIRT_STAJ_CONTEXT_RULE(Efs_szvStaj_1_19_Validator, StajVlRule);
// "ВС.ЕФС-СЗВ-СТАЖ.1.20": the creative and aviation codes carry none of the three outputs.
MIRT_STAJ_RULE(Efs_szvStaj_1_20_Validator);
// "ВС.ЕФС-СЗВ-СТАЖ.1.21": the flight codes carry output in hours and nothing else.
MIRT_STAJ_RULE(Efs_szvStaj_1_21_Validator);

// "ВС.ЕФС-СЗВ-СТАЖ.1.22": ОУТ and ВЛ together only in the eleven allowed combinations.
class Efs_szvStaj_1_22_Validator final : public StajRule {
public:
    using StajRule::StajRule;
    framework::ValidationResults validate() override;

    bool firstCheck() const;
    bool secondCheck() const;
    bool thirdCheck() const;
    bool fourthCheck() const;
    bool fifthCheck() const;
    bool sixthCheck() const;
    bool seventhCheck() const;
    bool eighthCheck() const;
    bool ninthCheck() const;
    bool tenthCheck() const;
    bool eleventhCheck() const;

private:
    std::optional<std::string> listPosition_;
    std::optional<model::VlForDnpType> vlType_;
};

// "ВС.ЕФС-СЗВ-СТАЖ.1.23": ИС СЕЗОН only without ОУТ and ВЛ, or with the listed ОУТ codes and positions.
MIRT_STAJ_RULE(Efs_szvStaj_1_23_Validator);
// "ВС.ЕФС-СЗВ-СТАЖ.1.24": ОУТ 27-1 at 12100000-11465 needs ИС ВОДОЛАЗ.
MIRT_STAJ_RULE(Efs_szvStaj_1_24_Validator);
// "ВС.ЕФС-СЗВ-СТАЖ.1.25": such a diver's line without hours needs one of six ДопСведенияИС codes.
MIRT_STAJ_RULE(Efs_szvStaj_1_25_Validator);
// "ВС.ЕФС-СЗВ-СТАЖ.1.26": position 12003000-17541 needs ОУТ 27-1 and ВЛ 27-14.
MIRT_STAJ_RULE(Efs_szvStaj_1_26_Validator);
// "ВС.ЕФС-СЗВ-СТАЖ.1.27": twelve ДопСведенияИС codes exclude ТУ.
MIRT_STAJ_RULE(Efs_szvStaj_1_27_Validator);
// "ВС.ЕФС-СЗВ-СТАЖ.1.28": thirteen ДопСведенияИС codes exclude ОУТ, ИС and ВЛ.
MIRT_STAJ_RULE(Efs_szvStaj_1_28_Validator);
// "ВС.ЕФС-СЗВ-СТАЖ.1.29": КВАЛИФОЦ and КВАЛИФОБ not with ИС СЕЗОН.
MIRT_STAJ_RULE(Efs_szvStaj_1_29_Validator);
// "ВС.ЕФС-СЗВ-СТАЖ.1.30": an ОУТ 27-1 position begins with "1".
MIRT_STAJ_RULE(Efs_szvStaj_1_30_Validator);
// "ВС.ЕФС-СЗВ-СТАЖ.1.31": an ОУТ 27-2 position begins with "2" or one of three list-1 positions.
MIRT_STAJ_RULE(Efs_szvStaj_1_31_Validator);
// "ВС.ЕФС-СЗВ-СТАЖ.1.33": ТУ Коэффициент at most 2.
MIRT_STAJ_RULE(Efs_szvStaj_1_33_Validator);
// "ВС.ЕФС-СЗВ-СТАЖ.1.39": ДЕТИ not with a northern or Ч3x ТУ Основание.
MIRT_STAJ_RULE(Efs_szvStaj_1_39_Validator);
// "ВС.ЕФС-СЗВ-СТАЖ.1.40": ДОГОВОР, НЕОПЛДОГ and НЕОПЛАВТ only with a ТУ of twelve codes (no section).
MIRT_STAJ_RULE(Efs_szvStaj_1_40_Validator);
// "ВС.ЕФС-СЗВ-СТАЖ.1.41": ВОЕНСЛ with no ТУ, ОУТ, ИС or ВЛ.
MIRT_STAJ_RULE(Efs_szvStaj_1_41_Validator);
// "ВС.ЕФС-СЗВ-СТАЖ.1.47": СОУТ gives both Номер and Код or neither (value: the СОУТ).
MIRT_STAJ_RULE(Efs_szvStaj_1_47_Validator);

}  // namespace mirt::rules::staj
