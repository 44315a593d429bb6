/*
 * Declares a factory that adds one method per rule to ValidationFactory, with inherited
 * constructors and no fields of its own.
 */
#pragma once

// Rules of the early-pension block (ДНП).

#include "validation/core/validators/ValidationFactory.h"
#include "validation/core/validators/validator/efs/dnp/EfsDnpValidators.h"

namespace validation::core::validators::factory {

class EfsDnpValidationFactory final : public ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;

    OptionalValidator efs_dnp_1_1_Validator(const ValidationObject& validationObject);
    OptionalValidator efs_dnp_1_2_Validator(const ValidationObject& validationObject);
    OptionalValidator efs_dnp_1_4_Validator(const ValidationObject& validationObject);
    // The one rule here that needs a result from the caller besides the object itself.
    OptionalValidator efs_dnp_1_5_Validator(const ValidationObject& validationObject, bool isValid);
    OptionalValidator efs_dnp_1_6_Validator(const ValidationObject& validationObject);
};

}  // namespace validation::core::validators::factory
