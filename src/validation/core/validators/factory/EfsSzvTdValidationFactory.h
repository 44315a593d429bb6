#pragma once

#include "validation/core/validators/BasicValidators.h"
#include "validation/core/validators/ValidationFactory.h"

namespace validation::core::validators::factory {

using common::time::LocalDate;
using WorkActivityId = std::optional<std::int64_t>;

// Rules of the labour events; the generic ones are made here, the section ones are still to come.
class EfsSzvTdValidationFactory final : public ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;

    OptionalValidator efs_szvTd_1_7_Validator(const ValidationObject& date, Person person);
    OptionalValidator efs_szvTd_1_8_Validator(const ValidationObject& date, std::optional<LocalDate> fillingDate,
                                              Person person);
    OptionalValidator efs_szvTd_1_9_Validator(const ValidationObject& event, Person person, WorkActivityId id);
    OptionalValidator efs_szvTd_1_13_Validator(const ValidationObject& basisDate, std::optional<LocalDate> fillingDate,
                                               Person person, WorkActivityId id);
    OptionalValidator efs_szvTd_1_14_Validator(const ValidationObject& value, Person person);
    OptionalValidator efs_szvTd_1_17_Validator(const ValidationObject& event, Person person, WorkActivityId id);
    OptionalValidator efs_szvTd_1_19_Validator(const ValidationObject& event, Person person, WorkActivityId id);
    OptionalValidator efs_szvTd_1_20_Validator(const ValidationObject& event, Person person, WorkActivityId id);
    OptionalValidator efs_szvTd_1_21_Validator(const ValidationObject& date,
                                               document::Ref<document::szvtd::SpecialDate> birthDate, Person person,
                                               WorkActivityId id);
    OptionalValidator efs_szvTd_1_22_Validator(const ValidationObject& basisDate,
                                               document::Ref<document::szvtd::SpecialDate> birthDate, Person person,
                                               WorkActivityId id);
};

}  // namespace validation::core::validators::factory
