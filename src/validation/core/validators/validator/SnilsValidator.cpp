/*
 * Runs the check number test on a SNILS text and turns the outcome into a result for the person,
 * in a plain or an extended form.
 */
#include "validation/core/validators/validator/SnilsValidator.h"

#include <stdexcept>

#include "validation/core/validators/helpers/SnilsValidatorSupport.h"

namespace validation::core::validators::validator {

ValidationResults SnilsValidator::validate() {
    const auto* text = snils_.get<std::string>();
    // A value that is not text is a caller's mistake and throws, instead of being reported as a
    // failed rule.
    if (!text) throw std::invalid_argument("SnilsValidator: значение СНИЛС не текст");
    if (SnilsValidatorSupport::checkSnilsCRC(*text)) return UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    if (extended_)
        return UtilsValidator::getValidationResultWithPersonExSection(snils_, info_, std::nullopt, person_,
                                                                      SectionInvalidCause::ZL);
    return UtilsValidator::getValidationResultWithPerson(snils_, info_, std::nullopt, person_);
}

}  // namespace validation::core::validators::validator
