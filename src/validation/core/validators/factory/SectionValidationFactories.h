#pragma once

// Factories of the section rules whose rule classes are still to come; each is a
// ValidationFactory of its own so that it numbers its rules from 0.

#include "validation/core/validators/ValidationFactory.h"

namespace validation::core::validators::factory {

class EfsSzpGosValidationFactory final : public ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;
};

}  // namespace validation::core::validators::factory
