#pragma once

// Rules of the payment records (ДСВ). Its counter also names the rules 1.1 to 1.4 that the
// assembly of a block builds itself.

#include "validation/core/validators/ValidationFactory.h"
#include "validation/core/validators/validator/efs/szvdsv/EfsDsvValidators.h"

namespace validation::core::validators::factory {

class EfsDsvValidationFactory final : public ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;
    using LocalDate = common::time::LocalDate;

    OptionalValidator efsDsv1_5(const ValidationObject& person);
    OptionalValidator efsDsv1_6(const ValidationObject& requisiteDate, std::optional<LocalDate> fillingDate);
    OptionalValidator efsDsv1_7(const ValidationObject& executionDate, std::optional<LocalDate> fillingDate);
    OptionalValidator efsDsv1_8(const ValidationObject& executionDate, std::optional<LocalDate> requisiteDate);
    OptionalValidator efsDsv1_9(const ValidationObject& section);
};

}  // namespace validation::core::validators::factory
