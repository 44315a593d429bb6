#include "rules/szpgos/SzpGosQualificationValidators.h"

namespace mirt::rules::szpgos {

namespace {

// Present and at least 0; the schema gives every one of these numbers.
bool notNegative(const std::optional<Decimal>& value) { return !value || value->signum() >= 0; }

const model::QualificationEfs* qualificationOf(const framework::ValidationObject& vo) {
    return modelOf<model::QualificationEfs>(vo);
}

}  // namespace

void Efs_szpGos_1_16_Validator::getValues(const model::QualificationEfs& qualification) {
    actualTime_ = qualification.workTimeActual;
    standardTime_ = qualification.workTimeStandard;
    specialHoursList_.emplace();
    if (qualification.specialWorkingHoursList)
        for (const auto& line : *qualification.specialWorkingHoursList)
            if (line) specialHoursList_->push_back(line->specialHoursCount);
}

framework::ValidationResults Efs_szpGos_1_16_Validator::validate() {
    const auto* q = qualificationOf(validationObject_);
    if (!q) return {};
    getValues(*q);
    bool ok = notNegative(actualTime_) && notNegative(standardTime_);
    for (const auto& count : *specialHoursList_) ok = ok && notNegative(count);
    if (ok) return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return gosSection(validationObject_, info_, person_, szpgosId_);
}

framework::ValidationResults Efs_szpGos_1_17_Validator::validate() {
    const auto* q = qualificationOf(validationObject_);
    if (!q) return {};
    actualTime_ = q->workTimeActual;
    standardTime_ = q->workTimeStandard;
    if ((actualTime_ && *actualTime_ > Decimal::of(496)) || (standardTime_ && *standardTime_ > Decimal::of(372)))
        return gosSection(validationObject_, info_, person_, szpgosId_);
    return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
}

framework::ValidationResults Efs_szpGos_1_18_Validator::validate() {
    const auto* q = qualificationOf(validationObject_);
    if (!q) return {};
    bool ok = notNegative(q->sizeFCH) && notNegative(q->totalPaymentAmount);
    if (q->personSalaryInfoList)
        for (const auto& line : *q->personSalaryInfoList) ok = ok && (!line || notNegative(line->paymentAmount));
    if (ok) return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return gosSection(validationObject_, info_, person_, szpgosId_);
}

framework::ValidationResults Efs_szpGos_1_19_Validator::validate() {
    const auto* q = qualificationOf(validationObject_);
    if (!q || !q->sizeFCH) return {};
    if (*q->sizeFCH < Decimal::of(1000000))
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return framework::UtilsValidator::getValidationResultWithPersonEx(validationObject_, info_, std::nullopt, person_);
}

framework::ValidationResults Efs_szpGos_1_21_Validator::validate() {
    const auto* q = qualificationOf(validationObject_);
    if (!q) return {};
    Decimal sum;
    if (q->personSalaryInfoList)
        for (const auto& line : *q->personSalaryInfoList)
            if (line && line->paymentAmount) sum = sum + *line->paymentAmount;
    if (q->totalPaymentAmount && q->totalPaymentAmount->compareTo(sum) == 0)
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return gosSection(validationObject_, info_, person_, szpgosId_);
}

}  // namespace mirt::rules::szpgos
