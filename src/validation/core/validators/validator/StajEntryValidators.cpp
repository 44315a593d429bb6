/*
 * Checks entries of a person's experience periods: repeated grounds, blocks that must not be
 * empty, hours, and combinations of codes with other data. Each validate reads the objects stored
 * in its validator and returns a correct result, an error result or, where the rule does not
 * apply, an empty one. Many failures go through the shared error method, while several rules pick
 * a plainer form when extended_ is false.
 */
#include "validation/core/validators/validator/StajEntryValidators.h"

#include <set>
#include <stdexcept>

namespace validation::core::validators::validator {

namespace {

using PeriodRef = document::Ref<model::Efs1ExperiencePeriod>;

// Counts the entries that have a basis and collects their ordinals in a set; a repeat makes the
// set smaller than the count. Ordinals 2, 5, 2 give n = 3 and two distinct values, so fail is
// called. Null entries and entries without a basis are skipped, and if none has a basis, 0 equals
// 0 and ok is called. A missing period or an empty list gives no result at all.
template <class Basis, class Pick>
ValidationResults repeatedBasis(const ValidationObject& value, Pick pick, const std::function<ValidationResults()>& ok,
                                const std::function<ValidationResults()>& fail) {
    const auto* period = value.get<PeriodRef>();
    if (!period || !*period || !(*period)->experienceInfoList || (*period)->experienceInfoList->empty()) return {};
    std::size_t n = 0;
    std::set<int> distinct;
    for (const auto& e : *(*period)->experienceInfoList) {
        if (!e) continue;
        const std::optional<Basis> b = pick(*e);
        if (!b) continue;
        ++n;
        distinct.insert(b->ordinal());
    }
    return n == distinct.size() ? ok() : fail();
}

// Folds a value of another type and a null Ref into one nullptr, so callers need a single test.
const staj::PeriodInHours* hoursOf(const ValidationObject& vo) {
    const auto* h = vo.get<document::Ref<staj::PeriodInHours>>();
    return h ? h->get() : nullptr;
}

}  // namespace

// Ties the failure to the STAJ section and to stajId_, so that the entry can be told apart from
// the person's others.
ValidationResults StajBlockValidator::error() const {
    return UtilsValidator::getValidationResultWithPersonExSection(value_, info_, std::nullopt, person_,
                                                                  SectionInvalidCause::STAJ, stajId_);
}

ValidationResults BasisTuTypeValidator::validate() {
    return repeatedBasis<staj::BasisTuType>(
        value_,
        [](const model::Efs1ExperienceInfo& e) {
            return e.tu ? e.tu->basisTuType : std::optional<staj::BasisTuType>{};
        },
        [&] { return UtilsValidator::getCorrectValidationResultWithPerson(info_, person_); }, [&] { return error(); });
}

ValidationResults VlForDnpTypeValidator::validate() {
    return repeatedBasis<staj::VlForDnpType>(
        value_,
        [](const model::Efs1ExperienceInfo& e) {
            return e.vForDnp ? e.vForDnp->vlForDnpType : std::optional<staj::VlForDnpType>{};
        },
        [&] { return UtilsValidator::getCorrectValidationResultWithPerson(info_, person_); }, [&] { return error(); });
}

// The listed codes exclude a value: with one of them an empty value_ is correct and a present one
// is an error. Without a basis or with another code the rule is silent.
ValidationResults CoefficientGroundValidator::validate() {
    if (!basisTuType_) return {};
    const std::string_view code = basisTuType_->code();
    if (code != "СЕЛО" && code != "Ч31" && code != "Ч33" && code != "Ч34" && code != "Ч35" && code != "Ч36") return {};
    if (!value_.hasValue()) return UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return error();
}

ValidationResults NotZeroMonthOrDaysWhenDnpTypeIsCorrectValidator::validate() {
    const auto* block = value_.get<document::Ref<staj::PeriodCalendarUnder12>>();
    const std::int32_t days = block && *block ? (*block)->allDays.value_or(0) : 0;
    const std::int32_t months = block && *block ? (*block)->allMonths.value_or(0) : 0;
    // Absent counts were read as 0 above, so a missing block fails like a zero one. A missing type
    // or another code also fails, even with days or months filled in.
    if (dnpType_ && (dnpType_->code() == "27-15" || dnpType_->code() == "ИТС") && (days != 0 || months != 0))
        return UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return error();
}

ValidationResults Efs_Vszl_Vl_1_1_Validator::validate() {
    const auto* vl = value_.get<document::Ref<staj::VlForDnp>>();
    if (!vl || !*vl) throw std::invalid_argument("Efs_Vszl_Vl_1_1_Validator: значение не блок ВЛ");
    const auto& b = **vl;
    // Any one of the four parts is enough; the rule fails when the block exists but all are
    // absent.
    if (b.periodInHours || b.periodCalendarUnder12 || b.bidShare || b.vlForDnpType)
        return UtilsValidator::getCorrectValidationResult(info_);
    return error();
}

ValidationResults OutNotEmptyValidator::validate() {
    const auto* out = value_.get<document::Ref<document::Out>>();
    if (!out || !*out) throw std::invalid_argument("OutNotEmptyValidator: значение не блок ОУТ");
    if ((*out)->outType || (*out)->listPosition) return UtilsValidator::getCorrectValidationResult(info_);
    return error();
}

ValidationResults PeriodInHoursValidator::validate() {
    const auto* h = hoursOf(value_);
    // Either part may carry the period: 0 hours and 30 minutes pass, while a missing block or
    // zeros in both fail.
    if (h && ((h->hours && *h->hours != 0) || (h->minutes && *h->minutes != 0)))
        return UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    if (extended_) return UtilsValidator::getValidationResultWithPersonEx(value_, info_, std::nullopt, person_);
    return UtilsValidator::getValidationResultWithPerson(value_, info_, std::nullopt, person_);
}

ValidationResults HoursLess8760Validator::validate() {
    const auto* h = hoursOf(value_);
    // Absent hours pass, and so does a value equal to the limit; only hours above it are reported.
    if (!h || !h->hours || *h->hours <= HOURS_LIMIT) return UtilsValidator::getCorrectValidationResult(info_);
    if (extended_) return error();
    return UtilsValidator::getValidationResultWithPerson(value_, info_, std::nullopt, person_);
}

ValidationResults PeriodInHoursValidatorWithOutAndGroundIsType::validate() {
    // The period in value_ is not examined here and serves just for the report; the outcome
    // depends on out_ and the type code.
    if (out_ && type_ && type_->code() == "ВОДОЛАЗ")
        return UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    if (extended_) return error();
    return UtilsValidator::getValidationResultWithPerson(value_, info_, std::nullopt, person_);
}

// Applies to code 27-15 alone and is silent otherwise. For that code value_ must hold a non-null
// block, and either a bid share or a period in hours makes the rule fail.
ValidationResults VlForDnpPeriodInHoursAndNotBidShareValidator::validateForVlForDnp() {
    if (!dnpType_ || dnpType_->code() != "27-15") return {};
    const auto& block = **value_.get<document::Ref<staj::VlForDnp>>();
    if (bidShare_ || block.periodInHours)
        return UtilsValidator::getValidationResultWithPersonExSection(value_, info_, std::nullopt, person_,
                                                                      SectionInvalidCause::STAJ, stajId_);
    return UtilsValidator::getCorrectValidationResult(info_);
}

}  // namespace validation::core::validators::validator
