#pragma once

// The ВСЗЛ.ЛСТАЖ rules on one ЛьготныйСтаж block and the patronymic rules of child-care and
// maternity periods.

#include "validation/core/validators/infos/ValidationTypeInfo.h"
#include "validation/core/validators/validator/staj/StajRuleSupport.h"

namespace validation::core::validators::validator {

// "ВСЗЛ.ЛСТАЖ.1.1": a ЛьготныйСтаж block is not empty.
class Efs_lstaj_1_1_Validator final : public StaticValidator {
public:
    Efs_lstaj_1_1_Validator(ValidationInfo info, ValidationObject value, StajId stajId, Person person)
        : StaticValidator(std::move(info)), value_(std::move(value)), stajId_(stajId),
          person_(std::move(person)) {}
    ValidationResults validate() override;

private:
    ValidationObject value_;
    StajId stajId_;
    Person person_;
};

// A block rule over the copied parts of the block, with the record it invalidates.
class LstajBlockRule : public BasicValidatorExperienceInfo {
public:
    LstajBlockRule(ValidationInfo info, ValidationObject value, Person person, StajId stajId)
        : BasicValidatorExperienceInfo(std::move(info), std::move(value), std::move(person)),
          stajId_(stajId) {}

protected:
    ValidationResults pass() const { return UtilsValidator::getCorrectValidationResultWithPerson(info_, person_); }
    ValidationResults sectionErrorIf(bool failed) const;

    StajId stajId_;
};

#define MIRT_LSTAJ_RULE(Name)                                                                 \
    class Name final : public LstajBlockRule {                                                \
    public:                                                                                   \
        using LstajBlockRule::LstajBlockRule;                                                 \
                                                                                              \
    protected:                                                                                \
        ValidationResults validateForExperienceInfo() override;                               \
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
class Efs_lstaj_1_9_Validator final : public StaticValidator {
public:
    Efs_lstaj_1_9_Validator(ValidationInfo info, Person person, ValidationObject value,
                            const infos::ValidationTypeInfo& validationEnum)
        : StaticValidator(std::move(info)), person_(std::move(person)), value_(std::move(value)),
          validationEnum_(&validationEnum) {}
    // std::invalid_argument for a mode other than ВСЗЛ.ЛСТАЖ.1.9 and 1.10.
    ValidationResults validate() override;

private:
    Person person_;
    ValidationObject value_;
    const infos::ValidationTypeInfo* validationEnum_;
    std::string keyWord_;
};

}  // namespace validation::core::validators::validator
