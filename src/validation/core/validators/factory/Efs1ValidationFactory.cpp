/*
 * Builds the validators for the rules of the title page and of the report as a whole. A method
 * gets the info of its rule from getValidationInfo by a fixed key and passes it, the literal true
 * and the data to be checked to make, which yields the OptionalValidator. The bodies look at none
 * of the data themselves, so a change of what a rule accepts belongs in the validator class and
 * not here.
 */
#include "validation/core/validators/factory/Efs1ValidationFactory.h"

#include "rulegen/RuleTable.h"
#include "validation/core/validators/validator/efs/efs1/Efs1HeadAndPersonValidators.h"
#include "validation/core/validators/validator/efs/efs1/Efs1_1_6_Validator.h"

namespace validation::core::validators::factory {

using namespace validator::efs::efs1;
using T = infos::EfsValidatorsInfos;

// The efs1 reference comes by value and is moved on, so the caller decides whether to hand over
// its own or to keep a copy; 1.1.2 and 1.1.3 work the same way.
OptionalValidator Efs1ValidationFactory::efs1_1_1_Validator(const ValidationObject& validationObject, Efs1Ref efs1) {
    return make<Efs1_1_1_Validator>(getValidationInfo(T::VS_EFS1_1_1), true, validationObject, std::move(efs1));
}

OptionalValidator Efs1ValidationFactory::efs1_1_2_Validator(const ValidationObject& validationObject, Efs1Ref efs1) {
    return make<Efs1_1_2_Validator>(getValidationInfo(T::VS_EFS1_1_2), true, validationObject, std::move(efs1));
}

OptionalValidator Efs1ValidationFactory::efs1_1_3_Validator(const ValidationObject& validationObject, Efs1Ref efs1) {
    return make<Efs1_1_3_Validator>(getValidationInfo(T::VS_EFS1_1_3), true, validationObject, std::move(efs1));
}

// Given the validation object alone, as 1.1.8 is, without the report that the first three rules
// receive.
OptionalValidator Efs1ValidationFactory::efs1_1_4_Validator(const ValidationObject& validationObject) {
    return make<Efs1_1_4_Validator>(getValidationInfo(T::VS_EFS1_1_4), true, validationObject);
}

// Takes no ValidationObject: the map and the metadata stand in its place. Both are moved on, while
// the context pointer is passed as it is and carries no ownership.
OptionalValidator Efs1ValidationFactory::efs1_1_5_Validator(
    document::batch::PositionPersonDataMap validationMap, document::efs1::metaImpl::SzvEfsMetaImpl szvEfsMeta,
    common::context::WkbTxContextPropagationAdapter* wkbTxContextPropagationAdapter) {
    return make<Efs1_1_5_Validator>(getValidationInfo(T::VS_EFS1_1_5), true, std::move(validationMap),
                                    std::move(szvEfsMeta), wkbTxContextPropagationAdapter);
}

OptionalValidator Efs1ValidationFactory::efs1_1_8_Validator(const ValidationObject& validationObject) {
    return make<Efs1_1_8_Validator>(getValidationInfo(T::VS_EFS1_1_8), true, validationObject);
}

OptionalValidator Efs1ValidationFactory::efs1_1_14_Validator(const ValidationObject& validationObject,
                                                             InsurerRef insurerEfs) {
    return make<Efs1_1_14_Validator>(getValidationInfo(T::VS_EFS1_1_14), true, validationObject, std::move(insurerEfs));
}

// The key comes from CommonDocValidationInfos and not from the T alias that the other methods use.
OptionalValidator Efs1ValidationFactory::vszlHeaderFio_1_1_Validator(const ValidationObject& value) {
    return make<Vszl_Fio_1_1_Validator>(getValidationInfo(infos::CommonDocValidationInfos::FI), true, value);
}

// Both arguments are given up to the validator. A caller that also wants 1.1.12 over the same
// blocks has to pass a copy here, because a moved-from vector no longer holds them.
OptionalValidator Efs1ValidationFactory::efs1_1_6_Validator(std::vector<ValidationObject> blocks,
                                                            UtilsValidator::Person person) {
    return make<Efs1_1_6_Validator>(getValidationInfo(T::VS_EFS1_1_6), true, std::move(blocks), std::move(person));
}

OptionalValidator Efs1ValidationFactory::efs1_1_12_Validator(std::vector<ValidationObject> blocks,
                                                             UtilsValidator::Person person) {
    return make<Efs1_1_12_Validator>(getValidationInfo(T::VS_EFS1_1_12), true, std::move(blocks), std::move(person));
}

}  // namespace validation::core::validators::factory
