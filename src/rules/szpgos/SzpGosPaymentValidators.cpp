/*
 * Two rules read the pay lines of one qualification, and both give no result when it has none. The
 * first compares the codes that begin with "ОВ" with the payment system; the second compares an
 * "ОВ-04" amount with a band computed from the qualification's own figures.
 */
#include "rules/szpgos/SzpGosPaymentValidators.h"

#include <algorithm>
#include <vector>

namespace mirt::rules::szpgos {

namespace {

using values::RoundingMode;

// The codes that system 1, 2 or 3 allows as its one main payment.
bool fitsSystem(std::int32_t system, const std::string& code) {
    switch (system) {
        case 1:
            return code == "ОВ-01" || code == "ОВ-02";
        case 2:
            return code == "ОВ-04";
        case 3:
            return code == "ОВ-03";
        default:
            return false;
    }
}

}  // namespace

framework::ValidationResults Efs_szpGos_1_11_Validator::validate() {
    const auto* q = modelOf<model::QualificationEfs>(validationObject_);
    if (!q || !q->personSalaryInfoList || q->personSalaryInfoList->empty()) return {};
    const auto& allowsOne = CODES_FOF_ONE_OV;
    const std::optional<std::int32_t> system = q->paymentSystem;
    bool ok = false;
    if (!system || std::find(allowsOne.begin(), allowsOne.end(), *system) == allowsOne.end()) {
        // System 4 passes with any codes; an absent system or another number outside the list
        // fails.
        ok = system == 4;
    } else {
        std::vector<const std::string*> main;
        // The pointers refer to strings inside the qualification's lines, so nothing is copied.
        for (const auto& line : *q->personSalaryInfoList)
            if (line && line->paymentCode && line->paymentCode->starts_with("ОВ")) main.push_back(&*line->paymentCode);
        // Lines are counted, not distinct codes: "ОВ-01" given twice fails under system 1. Having
        // no main payment passes.
        ok = main.empty() || (main.size() == 1 && fitsSystem(*system, *main.front()));
    }
    if (ok) return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return gosSection(validationObject_, info_, person_, szpgosId_);
}

framework::ValidationResults Efs_szpGos_1_12_Validator::validate() {
    const auto* q = modelOf<model::QualificationEfs>(validationObject_);
    if (!q || !q->personSalaryInfoList || q->personSalaryInfoList->empty()) return {};
    const auto& lines = *q->personSalaryInfoList;
    // Only the first "ОВ-04" line is judged.
    const auto found =
        std::find_if(lines.begin(), lines.end(), [](const auto& line) { return line && line->paymentCode == "ОВ-04"; });
    if (found == lines.end()) return {};
    const auto& amount = (*found)->paymentAmount;
    // The schema gives every one of these; without one the amount cannot be judged.
    if (!amount || !q->shatEd || !q->sizeFCH || !q->workTimeActual || !q->workTimeStandard) return {};
    Decimal lower, upper;
    // If any figure is zero, the bounds keep their default value, and the division by a zero
    // standard is avoided.
    if (!(amount->isZero() || q->shatEd->isZero() || q->sizeFCH->isZero() || q->workTimeActual->isZero() ||
          q->workTimeStandard->isZero())) {
        const Decimal rate = *q->shatEd * *q->sizeFCH * *q->workTimeActual;
        // Rounding happens once, after the multiplication. With shatEd 1, sizeFCH 20000 and 80 of
        // 160 hours, rate is 1600000 and the band runs from 8000.00 to 12000.00, both ends
        // included.
        lower = (Decimal::parse("0.8") * rate).divide(*q->workTimeStandard, 2, RoundingMode::HALF_UP);
        upper = (Decimal::parse("1.2") * rate).divide(*q->workTimeStandard, 2, RoundingMode::HALF_UP);
    }
    if (lower <= *amount && *amount <= upper) return framework::UtilsValidator::getCorrectValidationResult(info_);
    return framework::UtilsValidator::getValidationResultWithPersonEx(validationObject_, info_, std::nullopt, person_);
}

}  // namespace mirt::rules::szpgos
