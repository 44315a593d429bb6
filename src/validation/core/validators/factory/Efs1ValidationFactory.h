/*
 * Declares a factory with one method per rule, each returning an OptionalValidator made for the
 * data passed in. The constructors are inherited from ValidationFactory and the class declares no
 * fields, so what one factory object holds is set entirely through its base.
 */
#pragma once

// Rules of the title page and of the report as a whole. Its counter also names the rules
// the assembly builds itself (1.1.7, 1.1.9, 1.1.10, 1.1.13).

#include <vector>

#include "validation/core/validators/ValidationFactory.h"
#include "validation/core/validators/helpers/UtilsValidator.h"
#include "validation/core/validators/validator/efs/efs1/Efs1TitlePageValidators.h"
#include "validation/core/validators/validator/efs/efs1/Efs1_1_5_Validator.h"

namespace validation::core::validators::factory {

class Efs1ValidationFactory final : public ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;
    using Efs1Ref = document::Ref<document::efs1::structure::Efs1>;
    using InsurerRef = document::Ref<document::efs1::structure::InsurerEfs>;

    // The object is only borrowed by const reference, while the report reference is taken by value
    // so that it can be moved into the validator.
    OptionalValidator efs1_1_1_Validator(const ValidationObject& validationObject, Efs1Ref efs1);
    OptionalValidator efs1_1_2_Validator(const ValidationObject& validationObject, Efs1Ref efs1);
    OptionalValidator efs1_1_3_Validator(const ValidationObject& validationObject, Efs1Ref efs1);
    OptionalValidator efs1_1_4_Validator(const ValidationObject& validationObject);
    // The adapter is a bare pointer: the caller has to keep it alive for as long as the validator
    // may use it.
    OptionalValidator efs1_1_5_Validator(
        document::batch::PositionPersonDataMap validationMap, document::efs1::metaImpl::SzvEfsMetaImpl szvEfsMeta,
        common::context::WkbTxContextPropagationAdapter* wkbTxContextPropagationAdapter);
    OptionalValidator efs1_1_8_Validator(const ValidationObject& validationObject);
    OptionalValidator efs1_1_14_Validator(const ValidationObject& validationObject, InsurerRef insurerEfs);
    OptionalValidator vszlHeaderFio_1_1_Validator(const ValidationObject& value);
    // Over the objects of all public-service pay blocks of one person.
    OptionalValidator efs1_1_6_Validator(std::vector<ValidationObject> blocks, UtilsValidator::Person person);
    // Has the same parameter types as 1.1.6, so the compiler does not notice when one is called
    // for the other.
    OptionalValidator efs1_1_12_Validator(std::vector<ValidationObject> blocks, UtilsValidator::Person person);
};

}  // namespace validation::core::validators::factory
