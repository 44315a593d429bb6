#pragma once

#include <vector>

#include "validation/core/validators/BasicValidators.h"
#include "validation/core/validators/ValidationFactory.h"

namespace validation::core::validators::factory {

using StajId = std::optional<std::int64_t>;

// Rules of the service records; the generic ones are made here, the section ones are still to come.
class EfsSzvStajValidationFactory final : public ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;

    OptionalValidator experienceInfoPeriodCalendarUnder12Validator(Person person, std::vector<ValidationObject> value,
                                                                   const document::Ref<document::TimePeriod>& period,
                                                                   StajId stajId);
    OptionalValidator basisTuTypeValidator(Person person, const ValidationObject& value, StajId stajId);
    OptionalValidator vlForDnpTypeValidator(Person person, const ValidationObject& value, StajId stajId);
    OptionalValidator outNotEmptyValidator(Person person, const ValidationObject& value, StajId stajId);
    OptionalValidator vlForDnpPeriodInHoursAndNotBidShareValidator(Person person, const ValidationObject& value,
                                                                   StajId stajId);
    OptionalValidator vszlStag15Validator(Person person, std::vector<ValidationObject> value, StajId stajId);
    OptionalValidator vszlStag16Validator(Person person, std::vector<ValidationObject> value, StajId stajId);
    OptionalValidator vszlStag17Validator(Person person, std::vector<ValidationObject> value, StajId stajId);
    OptionalValidator notZeroMonthOrDaysValidator(Person person, const ValidationObject& value,
                                                  std::optional<staj::VlForDnpType> basis, StajId stajId);
    OptionalValidator coefficientGroundValidator(Person person, const ValidationObject& value,
                                                 const model::Efs1ExperienceInfo& entry, StajId stajId);
    OptionalValidator efs_vszl_vs_1_1_Validator(Person person, const ValidationObject& value, StajId stajId);
    OptionalValidator hoursLess8760Validator(const ValidationObject& value, Person person, bool extended,
                                             StajId stajId);
    OptionalValidator periodInHoursWithOutAndGroundIsType(std::optional<staj::GroundIsType> basis, Person person,
                                                          document::Ref<document::Out> out,
                                                          const ValidationObject& value, bool extended, StajId stajId);
    OptionalValidator efs1VszlStag23Validator(Person person, std::vector<ValidationObject> value, StajId stajId);
};

}  // namespace validation::core::validators::factory
