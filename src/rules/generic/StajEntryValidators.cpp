/*
 * Checks single blocks of service entries, and the bases of a period for repeats. A rule returns
 * an empty list when it does not apply, a correct result when the block passes and otherwise a
 * failure. StajBlockValidator::error builds the failure that names section STAJ and the entry id;
 * rules with an extended flag choose between a fuller and a plain form. Rules that require a
 * particular block throw when the value is not one.
 */
#include "rules/generic/StajEntryValidators.h"

#include <set>
#include <stdexcept>

namespace mirt::rules::generic {

namespace {

using PeriodRef = model::Ref<model::Efs1ExperiencePeriod>;

// Counts the bases found and the distinct ones; any repeat makes the counts differ. Bases A, B, A
// give 3 against 2, so fail runs; A, B give 2 against 2, so ok runs. Entries that are null or have
// no basis are left out, hence a period whose entries have no basis at all gives 0 against 0 and
// passes. A missing or empty entry list gives no result.
template <class Basis, class Pick>
framework::ValidationResults repeatedBasis(const framework::ValidationObject& value, Pick pick,
                                           const std::function<framework::ValidationResults()>& ok,
                                           const std::function<framework::ValidationResults()>& fail) {
    const auto* period = value.get<PeriodRef>();
    if (!period || !*period || !(*period)->experienceInfoList || (*period)->experienceInfoList->empty()) return {};
    std::size_t n = 0;
    std::set<int> distinct;
    for (const auto& e : *(*period)->experienceInfoList) {
        if (!e) continue;
        const std::optional<Basis> b = pick(*e);
        if (!b) continue;
        ++n;
        // Storing ordinals lets the set order the bases without a comparison on Basis itself.
        distinct.insert(b->ordinal());
    }
    return n == distinct.size() ? ok() : fail();
}

// Null both for a value of another type and for an empty reference, so callers need one test.
const model::PeriodInHours* hoursOf(const framework::ValidationObject& vo) {
    const auto* h = vo.get<model::Ref<model::PeriodInHours>>();
    return h ? h->get() : nullptr;
}

}  // namespace

framework::ValidationResults StajBlockValidator::error() const {
    return framework::UtilsValidator::getValidationResultWithPersonExSection(
        value_, info_, std::nullopt, person_, framework::SectionInvalidCause::STAJ, stajId_);
}

framework::ValidationResults BasisTuTypeValidator::validate() {
    return repeatedBasis<model::BasisTuType>(
        value_,
        [](const model::Efs1ExperienceInfo& e) {
            // An entry without the ТУ block counts as having no basis, so several such entries are
            // not repeats.
            return e.tu ? e.tu->basisTuType : std::optional<model::BasisTuType>{};
        },
        [&] { return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_); },
        [&] { return error(); });
}

framework::ValidationResults VlForDnpTypeValidator::validate() {
    return repeatedBasis<model::VlForDnpType>(
        value_,
        [](const model::Efs1ExperienceInfo& e) {
            return e.vForDnp ? e.vForDnp->vlForDnpType : std::optional<model::VlForDnpType>{};
        },
        [&] { return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_); },
        [&] { return error(); });
}

framework::ValidationResults CoefficientGroundValidator::validate() {
    if (!basisTuType_) return {};
    const std::string_view code = basisTuType_->code();
    // The rule speaks only for these six codes; with another basis, or none, a coefficient is not
    // judged here.
    if (code != "СЕЛО" && code != "Ч31" && code != "Ч33" && code != "Ч34" && code != "Ч35" && code != "Ч36") return {};
    // The absent value is the correct case here: a coefficient that is present is the error.
    if (!value_.hasValue()) return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return error();
}

framework::ValidationResults NotZeroMonthOrDaysWhenDnpTypeIsCorrectValidator::validate() {
    const auto* block = value_.get<model::Ref<model::PeriodCalendarUnder12>>();
    // A missing block or counter counts as 0, so it fails just as a block of zeros does.
    const std::int32_t days = block && *block ? (*block)->allDays.value_or(0) : 0;
    const std::int32_t months = block && *block ? (*block)->allMonths.value_or(0) : 0;
    // One non-zero counter is enough, but only with one of the two codes: 0 months and 5 days pass
    // with 27-15 and fail with no code.
    if (dnpType_ && (dnpType_->code() == "27-15" || dnpType_->code() == "ИТС") && (days != 0 || months != 0))
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return error();
}

framework::ValidationResults Efs_Vszl_Vl_1_1_Validator::validate() {
    const auto* vl = value_.get<model::Ref<model::VlForDnp>>();
    if (!vl || !*vl) throw std::invalid_argument("Efs_Vszl_Vl_1_1_Validator: значение не блок ВЛ");
    const auto& b = **vl;
    // One part is enough, and what that part contains is not looked into.
    if (b.periodInHours || b.periodCalendarUnder12 || b.bidShare || b.vlForDnpType)
        return framework::UtilsValidator::getCorrectValidationResult(info_);
    return error();
}

framework::ValidationResults OutNotEmptyValidator::validate() {
    const auto* out = value_.get<model::Ref<model::Out>>();
    if (!out || !*out) throw std::invalid_argument("OutNotEmptyValidator: значение не блок ОУТ");
    // Either the type or the list position makes the block count as filled.
    if ((*out)->outType || (*out)->listPosition) return framework::UtilsValidator::getCorrectValidationResult(info_);
    return error();
}

framework::ValidationResults PeriodInHoursValidator::validate() {
    const auto* h = hoursOf(value_);
    // A missing block, missing counters and zeros all fail alike: 0 hours 30 minutes passes, 0
    // hours 0 minutes does not.
    if (h && ((h->hours && *h->hours != 0) || (h->minutes && *h->minutes != 0)))
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    if (extended_)
        return framework::UtilsValidator::getValidationResultWithPersonEx(value_, info_, std::nullopt, person_);
    return framework::UtilsValidator::getValidationResultWithPerson(value_, info_, std::nullopt, person_);
}

framework::ValidationResults HoursLess8760Validator::validate() {
    const auto* h = hoursOf(value_);
    // The limit itself passes: 8760 is correct, 8761 is reported. Minutes play no part, and a
    // missing block or hour count passes.
    if (!h || !h->hours || *h->hours <= HOURS_LIMIT)
        return framework::UtilsValidator::getCorrectValidationResult(info_);
    if (extended_) return error();
    return framework::UtilsValidator::getValidationResultWithPerson(value_, info_, std::nullopt, person_);
}

framework::ValidationResults PeriodInHoursValidatorWithOutAndGroundIsType::validate() {
    // The hours in value_ are not tested here; the value only goes into the error. Both the ОУТ
    // block and the ground must be present.
    if (out_ && type_ && type_->code() == "ВОДОЛАЗ")
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    if (extended_) return error();
    return framework::UtilsValidator::getValidationResultWithPerson(value_, info_, std::nullopt, person_);
}

framework::ValidationResults VlForDnpPeriodInHoursAndNotBidShareValidator::validateForVlForDnp() {
    // Other bases, or none, are outside the rule and give no result.
    if (!dnpType_ || dnpType_->code() != "27-15") return {};
    // Precondition: the value holds a non-null ВЛ block, as it is dereferenced at once.
    const auto& block = **value_.get<model::Ref<model::VlForDnp>>();
    // One of the two is enough to fail. The hours come from the block, the share from the base
    // class field.
    if (bidShare_ || block.periodInHours)
        return framework::UtilsValidator::getValidationResultWithPersonExSection(
            value_, info_, std::nullopt, person_, framework::SectionInvalidCause::STAJ, stajId_);
    return framework::UtilsValidator::getCorrectValidationResult(info_);
}

}  // namespace mirt::rules::generic
