/*
 * Tests the check number of one SNILS text and returns either a correct result or an error, both
 * tied to the person.
 */
#include "rules/generic/SnilsValidator.h"

#include <stdexcept>

#include "rules/framework/SnilsValidatorSupport.h"

namespace mirt::rules::generic {

framework::ValidationResults SnilsValidator::validate() {
    const auto* text = snils_.get<std::string>();
    // A value that is not text stops the rule with an exception and is not reported as a wrong
    // SNILS.
    if (!text) throw std::invalid_argument("SnilsValidator: значение СНИЛС не текст");
    if (framework::SnilsValidatorSupport::checkSnilsCRC(*text))
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    // The extended form also names ZL as the section cause.
    if (extended_)
        return framework::UtilsValidator::getValidationResultWithPersonExSection(snils_, info_, std::nullopt, person_,
                                                                                 framework::SectionInvalidCause::ZL);
    return framework::UtilsValidator::getValidationResultWithPerson(snils_, info_, std::nullopt, person_);
}

}  // namespace mirt::rules::generic
