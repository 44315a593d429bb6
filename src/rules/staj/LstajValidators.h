#pragma once

// The ВСЗЛ.ЛСТАЖ rules on one ЛьготныйСтаж block and the patronymic rules of child-care and
// maternity periods.

#include "rules/framework/ValidationTypeInfo.h"
#include "rules/staj/StajRuleSupport.h"

namespace mirt::rules::staj {

// "ВСЗЛ.ЛСТАЖ.1.1": a ЛьготныйСтаж block is not empty.
class Efs_lstaj_1_1_Validator final : public framework::StaticValidator {
public:
    Efs_lstaj_1_1_Validator(framework::ValidationInfo info, framework::ValidationObject value, StajId stajId,
                            framework::Person person)
        : framework::StaticValidator(std::move(info)),
          value_(std::move(value)),
          stajId_(stajId),
          person_(std::move(person)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject value_;
    StajId stajId_;
    framework::Person person_;
};

// A block rule over the copied parts of the block, with the record it invalidates.
class LstajBlockRule : public framework::BasicValidatorExperienceInfo {
public:
    LstajBlockRule(framework::ValidationInfo info, framework::ValidationObject value, framework::Person person,
                   StajId stajId)
        : framework::BasicValidatorExperienceInfo(std::move(info), std::move(value), std::move(person)),
          stajId_(stajId) {}

protected:
    framework::ValidationResults pass() const {
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    }
    framework::ValidationResults sectionErrorIf(bool failed) const;

    StajId stajId_;
};

#define MIRT_LSTAJ_RULE(Name)                                              \
    class Name final : public LstajBlockRule {                             \
    public:                                                                \
        using LstajBlockRule::LstajBlockRule;                              \
                                                                           \
    protected:                                                             \
        framework::ValidationResults validateForExperienceInfo() override; \
    }

// "ВСЗЛ.ЛСТАЖ.1.3": ИС ПОЛЕ needs ОУТ 27-6.
MIRT_LSTAJ_RULE(Efs_lstaj_1_3_Validator);
// "ВСЗЛ.ЛСТАЖ.1.4": ИС ВОДОЛАЗ needs ОУТ and ИС hours, no ИС calendar output.
MIRT_LSTAJ_RULE(Efs_lstaj_1_4_Validator);
// "ВСЗЛ.ЛСТАЖ.1.14": ИС ВОДОЛАЗ needs ОУТ position 12100000-11465.
MIRT_LSTAJ_RULE(Efs_lstaj_1_14_Validator);
// "ВСЗЛ.ЛСТАЖ.1.19": six ДопСведенияИС codes exclude the ИС and ВЛ calendar outputs.
MIRT_LSTAJ_RULE(Efs_lstaj_1_19_Validator);
// "ВСЗЛ.ЛСТАЖ.1.20": МЕСЯЦ and МЕДНЕТРУД need ТУ, ОУТ, ИС or ВЛ beside them.
MIRT_LSTAJ_RULE(Efs_lstaj_1_20_Validator);
// "ВСЗЛ.ЛСТАЖ.1.21": position 23307000-17541 needs ТУ Ч31 to Ч36 (no section).
MIRT_LSTAJ_RULE(Efs_lstaj_1_21_Validator);
// "ВСЗЛ.ЛСТАЖ.1.33": an ИС calendar output without hours stands beside ТУ, ОУТ or УИК104.
MIRT_LSTAJ_RULE(Efs_lstaj_1_33_Validator);
// "ВСЗЛ.ЛСТАЖ.1.34": ИС output without any Основание needs ОУТ.
MIRT_LSTAJ_RULE(Efs_lstaj_1_34_Validator);

// "ВСЗЛ.ЛСТАЖ.1.9" (ДЕТИ) and "ВСЗЛ.ЛСТАЖ.1.10" (ДЕКРЕТ): a period marked with the mode's code
// belongs to a person whose patronymic does not end in "ич".
class Efs_lstaj_1_9_Validator final : public framework::StaticValidator {
public:
    Efs_lstaj_1_9_Validator(framework::ValidationInfo info, framework::Person person, framework::ValidationObject value,
                            const framework::ValidationTypeInfo& validationEnum)
        : framework::StaticValidator(std::move(info)),
          person_(std::move(person)),
          value_(std::move(value)),
          validationEnum_(&validationEnum) {}
    // std::invalid_argument for a mode other than ВСЗЛ.ЛСТАЖ.1.9 and 1.10.
    framework::ValidationResults validate() override;

private:
    framework::Person person_;
    framework::ValidationObject value_;
    const framework::ValidationTypeInfo* validationEnum_;
    std::string keyWord_;
};

}  // namespace mirt::rules::staj
