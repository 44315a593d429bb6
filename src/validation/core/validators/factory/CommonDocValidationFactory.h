/*
 * Declares the factory for rules about a person's name, number and service periods, and for the
 * artificial error that the assembly adds on request. Most methods return an optional rule, empty
 * when the condition of the rule fails, and the assembly drops the empty ones. Lists are taken by
 * value so that a caller can move them in.
 */
#pragma once

#include <vector>

#include "validation/core/document/batch/Efs1PersonData.h"
#include "validation/core/validators/BasicValidators.h"
#include "validation/core/validators/ValidationFactory.h"
#include "validation/core/validators/validator/StajPeriodValidators.h"

namespace validation::core::validators::factory {

// Person-level rules shared by several sections, and the artificial error.
class CommonDocValidationFactory final : public ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;

    OptionalValidator artificialError(const ValidationObject& value);
    // Lets the caller choose the code and the person that the error is filed under.
    OptionalValidator artificialError(const ValidationObject& value, const infos::ValidationTypeInfo& type,
                                      Person personInfo);
    // The child-care and maternity patronymic rules (ВСЗЛ.ЛСТАЖ.1.9, 1.10); no rule without a period.
    OptionalValidator detiIch(Person personInfo, const ValidationObject& value);
    OptionalValidator dekretIch(Person personInfo, const ValidationObject& value);
    // Gives no rule for an empty list.
    OptionalValidator efs1DateAtValidator(Person personInfo, std::vector<validator::VszlStag13ValidationData> data);
    OptionalValidator notEmptyCalendarWhenUIK104Validator(std::optional<staj::GroundIsType> type, Person personInfo,
                                                          const ValidationObject& value);
    OptionalValidator periodInHoursValidator(const ValidationObject& value, Person personInfo, bool extended);
    OptionalValidator vszlLstag_1_21_Validator(Person personInfo, const ValidationObject& value);
    OptionalValidator vszlStag19Validator(Person personInfo, std::vector<ValidationObject> value);
    // Belongs after the last batch, since both arguments are collected while the batches run.
    OptionalValidator vszl_vk_1_1_efs(const document::batch::PositionPersonDataMap& metadataPositionSnilsMap,
                                      bool existUik104);
    // Made for an absent value as well, unlike the rules that take a period or hours and drop out
    // without one.
    OptionalValidator snilsCRCValidator(const ValidationObject& value, Person personInfo);
    OptionalValidator fioValidator(const ValidationObject& value, Person personInfo);
    // The ВСЗЛ.ФИО.1.1 rule made in place by the payment-record assembly: info and name from here.
    ValidatorPtr firstAndLastName(const ValidationObject& value, Person personInfo, bool extended);
};

}  // namespace validation::core::validators::factory
