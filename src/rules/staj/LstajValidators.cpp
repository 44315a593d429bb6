/*
 * Tests whether the parts of one ЛьготныйСтаж block fit together, and whether a person's
 * patronymic fits the codes used in a period. The block rules read is_, tu_, out_, vlForDnp_ and
 * additionalIsType_ from their base. They return {} when the block does not concern them and
 * otherwise report a pass or a finding, usually through sectionErrorIf, which ties the finding to
 * the record stajId_. Rules 1.1 and 1.9 unpack value_ themselves and throw std::invalid_argument
 * when it holds another type or a null reference.
 */
#include "rules/staj/LstajValidators.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "rulegen/RuleTable.h"

namespace mirt::rules::staj {

namespace {

using model::BasisTuType;
using model::GroundIsType;

bool codeIn(std::string_view code, std::initializer_list<std::string_view> set) {
    return std::find(set.begin(), set.end(), code) != set.end();
}

// An absent value is in no set, so a caller cannot tell "no code" from "another code" by this
// result.
template <class T>
bool codeIn(const std::optional<T>& value, std::initializer_list<std::string_view> set) {
    return value && codeIn(value->code(), set);
}

template <class T>
bool codeIs(const std::optional<T>& value, std::string_view code) {
    return value && value->code() == code;
}

}  // namespace

framework::ValidationResults Efs_lstaj_1_1_Validator::validate() {
    const auto* ref = value_.get<model::Ref<model::Efs1ExperienceInfo>>();
    if (!ref || !*ref) throw std::invalid_argument("Efs_lstaj_1_1_Validator: значение не ЛьготныйСтаж");
    const auto& e = **ref;
    // One part of the six is enough, even if that part is itself empty inside, because just its
    // presence is tested.
    if (e.is || e.tu || e.out || e.vForDnp || e.additionalIsType || e.sout)
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return framework::UtilsValidator::getValidationResultWithPersonExSection(
        value_, info_, std::nullopt, person_, framework::SectionInvalidCause::STAJ, stajId_);
}

framework::ValidationResults LstajBlockRule::sectionErrorIf(bool failed) const {
    if (!failed) return pass();
    return framework::UtilsValidator::getValidationResultWithPersonExSection(
        value_, info_, std::nullopt, person_, framework::SectionInvalidCause::STAJ, stajId_);
}

framework::ValidationResults Efs_lstaj_1_3_Validator::validateForExperienceInfo() {
    const auto* is = is_.get();
    if (!is || !codeIs(is->groundIsType, "ПОЛЕ")) return {};
    // A missing ОУТ fails the same way as an ОУТ with another or no type.
    return sectionErrorIf(!(out_ && codeIs(out_->outType, "27-6")));
}

framework::ValidationResults Efs_lstaj_1_4_Validator::validateForExperienceInfo() {
    const auto* is = is_.get();
    if (!is || !codeIs(is->groundIsType, "ВОДОЛАЗ")) return {};
    // These codes lift the requirement before it is tested: ВОДОЛАЗ with ВАХТА and no hours leaves
    // here with {}, while ВОДОЛАЗ with no additional code goes on to the check below.
    if (codeIn(additionalIsType_,
               {"ДЕКРЕТ", "ДОГОВОР", "ДЛОТПУСК", "ВРНЕТРУД", "ВАХТА", "МЕСЯЦ", "МЕДНЕТРУД", "НЕОПЛДОГ", "НЕОПЛАВТ"}))
        return {};
    return sectionErrorIf(!(out_ && is->periodInHours && !is->periodCalendarUnder12));
}

framework::ValidationResults Efs_lstaj_1_14_Validator::validateForExperienceInfo() {
    const auto* is = is_.get();
    if (!is || !codeIs(is->groundIsType, "ВОДОЛАЗ")) return {};
    // An absent listPosition compares unequal to the literal, so an ОУТ without a position fails
    // too.
    return sectionErrorIf(!(out_ && out_->listPosition == "12100000-11465"));
}

framework::ValidationResults Efs_lstaj_1_19_Validator::validateForExperienceInfo() {
    if (!codeIn(additionalIsType_, {"ДЕКРЕТ", "ДЛОТПУСК", "ВАХТА", "МЕСЯЦ", "МЕДНЕТРУД", "ВРНЕТРУД"})) return {};
    const auto* is = is_.get();
    // Either calendar output is enough to fail; a missing ИС or ВЛ block cannot carry one and is
    // skipped.
    return sectionErrorIf((is && is->periodCalendarUnder12) || (vlForDnp_ && vlForDnp_->periodCalendarUnder12));
}

framework::ValidationResults Efs_lstaj_1_20_Validator::validateForExperienceInfo() {
    if (!codeIn(additionalIsType_, {"МЕСЯЦ", "МЕДНЕТРУД"})) return {};
    return sectionErrorIf(!(tu_ || out_ || is_ || vlForDnp_));
}

framework::ValidationResults Efs_lstaj_1_21_Validator::validateForExperienceInfo() {
    // An absent position also differs from the literal and leaves the rule here.
    if (!out_ || out_->listPosition != "23307000-17541") return {};
    // Ч32 is not in the list; a ТУ with that or no basis falls through to the finding, which names
    // no section.
    if (tu_ && codeIn(tu_->basisTuType, {"Ч31", "Ч33", "Ч34", "Ч35", "Ч36"})) return pass();
    return framework::UtilsValidator::getValidationResultWithPersonEx(value_, info_, std::nullopt, person_);
}

framework::ValidationResults Efs_lstaj_1_33_Validator::validateForExperienceInfo() {
    const auto* is = is_.get();
    if (!is || !is->periodCalendarUnder12 || is->periodInHours) return {};
    const auto tuBasis = tu_ ? tu_->basisTuType : std::nullopt;
    const bool rightTu =
        tuBasis && (*tuBasis == BasisTuType::RKS || *tuBasis == BasisTuType::MKS || *tuBasis == BasisTuType::RKSR ||
                    *tuBasis == BasisTuType::MKSR || *tuBasis == BasisTuType::MKS_RKSR);
    // Four independent ways to pass. A ТУ without a coefficient passes whatever its basis; with a
    // coefficient its basis must be one of the five above. So ТУ Ч31 with a coefficient, no ОУТ
    // and no УИК104 fails, while the same ТУ with basis RKS passes.
    const bool ok = (tu_ && !tu_->coefficient) || out_ || is->groundIsType == GroundIsType::UIK104 || rightTu;
    return sectionErrorIf(!ok);
}

framework::ValidationResults Efs_lstaj_1_34_Validator::validateForExperienceInfo() {
    const auto* is = is_.get();
    // A basis in either ИС or ТУ takes the block out of this rule, as does an ИС with neither
    // hours nor a calendar output.
    if (!is || is->groundIsType || (tu_ && tu_->basisTuType) || !(is->periodInHours || is->periodCalendarUnder12))
        return {};
    if (out_) return {};
    return sectionErrorIf(true);
}

framework::ValidationResults Efs_lstaj_1_9_Validator::validate() {
    using framework::LstajValidationInfos;
    // The mode is resolved before the value is looked at, so an unknown mode throws even for a
    // period without entries.
    if (validationEnum_->code == LstajValidationInfos::VSZL_LSTAG_1_9.code)
        keyWord_ = "ДЕТИ";
    else if (validationEnum_->code == LstajValidationInfos::VSZL_LSTAG_1_10.code)
        keyWord_ = "ДЕКРЕТ";
    else
        throw std::invalid_argument(
            std::string("В классе validation.core.validators.validator.efs.lstaj.Efs_lstaj_1_9_Validator отсутствует "
                        "кейс для проверки ") +
            std::string(validationEnum_->code));
    const auto* ref = value_.get<model::Ref<model::Efs1ExperiencePeriod>>();
    if (!ref || !*ref) throw std::invalid_argument("Efs_lstaj_1_9_Validator: значение не СтажевыйПериод");
    const auto& list = (*ref)->experienceInfoList;
    if (!list) return {};
    // Null entries are skipped, and a single marked entry marks the whole period.
    const bool marked = std::any_of(list->begin(), list->end(), [&](const auto& e) {
        return e && e->additionalIsType && e->additionalIsType->code() == keyWord_;
    });
    if (!marked) return {};
    // Without a patronymic there is nothing to judge, so the person passes.
    if (!person_ || !person_->fio || !person_->fio->middleName)
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    // Lower-casing first lets "ПЕТРОВИЧ" match as well as "Петрович"; the suffix is then compared
    // byte by byte in UTF-8.
    if (lowerCase(*person_->fio->middleName).ends_with("ич"))
        return framework::UtilsValidator::getValidationResultWithPersonEx(value_, info_, std::nullopt, person_);
    return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
}

}  // namespace mirt::rules::staj
