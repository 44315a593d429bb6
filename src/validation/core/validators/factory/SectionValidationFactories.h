#pragma once

// Factories of the section rules whose rule classes are still to come; each is a
// ValidationFactory of its own so that it numbers its rules from 0.

#include <vector>

#include "validation/core/validators/ValidationFactory.h"
#include "validation/core/validators/helpers/UtilsValidator.h"

namespace validation::core::validators::factory {

class Efs1ValidationFactory final : public ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;

    // Over the objects of all public-service pay blocks of one person.
    OptionalValidator efs1_1_6_Validator(std::vector<ValidationObject> blocks, UtilsValidator::Person person);
    OptionalValidator efs1_1_12_Validator(std::vector<ValidationObject> blocks, UtilsValidator::Person person);
};

class EfsDnpValidationFactory final : public ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;
};

class EfsDsvValidationFactory final : public ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;
};

class EfsEnsiValidationFactory final : public ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;
};

}  // namespace validation::core::validators::factory
