#pragma once

// Factories of the section rules whose rule classes are still to come; each is a
// ValidationFactory of its own so that it numbers its rules from 0.

#include <vector>

#include "validation/core/validators/ValidationFactory.h"
#include "validation/core/validators/helpers/UtilsValidator.h"

namespace validation::core::validators::factory {

class EfsEnsiValidationFactory final : public ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;
};

}  // namespace validation::core::validators::factory
