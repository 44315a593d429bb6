/*
 * Declares the SNILS check, whose settings are all fixed at construction and read later by
 * validate.
 */
#pragma once

#include "validation/core/validators/BasicValidators.h"

namespace validation::core::validators::validator {

// "ВСЗЛ.ОП.1.1": the check number of the person's SNILS.
class SnilsValidator final : public StaticValidator {
public:
    SnilsValidator(ValidationInfo info, ValidationObject snils, Person person, bool extended)
        : StaticValidator(std::move(info)),
          extended_(extended),
          snils_(std::move(snils)),
          person_(std::move(person)) {}
    ValidationResults validate() override;

private:
    // Affects failures alone: when true, the result also carries the section cause ZL.
    bool extended_;
    ValidationObject snils_;
    Person person_;
};

}  // namespace validation::core::validators::validator
