/*
 * Builds person-level rules that several sections use, each from the catalogue info of its code, a
 * condition and the data of the rule. The condition takes one of three forms: the value is
 * present, the list is not empty, or the constant true, where the rule also has to cope with an
 * absent value. Some validator classes serve two codes or two methods, so a change in such a class
 * reaches more than one rule.
 */
#include "validation/core/validators/factory/CommonDocValidationFactory.h"

#include "rulegen/RuleTable.h"
#include "validation/core/validators/validator/SnilsValidator.h"
#include "validation/core/validators/validator/StajEntryValidators.h"
#include "validation/core/validators/validator/TextValidators.h"
#include "validation/core/validators/validator/staj/LstajValidators.h"

namespace validation::core::validators::factory {

using namespace validator;
using infos::CommonDocValidationInfos;
using infos::LstajValidationInfos;

// Files the error under the first report-level code and with an empty person; the overload below
// lets the caller choose both.
OptionalValidator CommonDocValidationFactory::artificialError(const ValidationObject& value) {
    auto info = getValidationInfo(infos::EfsValidatorsInfos::VS_EFS1_1_1);
    return make<CreateErrorValidator>(std::move(info), true, value, Person{});
}

OptionalValidator CommonDocValidationFactory::artificialError(const ValidationObject& value,
                                                              const infos::ValidationTypeInfo& type,
                                                              Person personInfo) {
    auto info = getValidationInfo(type);
    return make<CreateErrorValidator>(std::move(info), true, value, std::move(personInfo));
}

OptionalValidator CommonDocValidationFactory::detiIch(Person personInfo, const ValidationObject& value) {
    auto info = getValidationInfo(LstajValidationInfos::VSZL_LSTAG_1_9);
    // The code is passed a second time besides the info, because this class also serves dekretIch
    // and has to know which of the two rules it stands for.
    return make<Efs_lstaj_1_9_Validator>(std::move(info), value.hasValue(), std::move(personInfo), value,
                                         LstajValidationInfos::VSZL_LSTAG_1_9);
}

OptionalValidator CommonDocValidationFactory::dekretIch(Person personInfo, const ValidationObject& value) {
    auto info = getValidationInfo(LstajValidationInfos::VSZL_LSTAG_1_10);
    return make<Efs_lstaj_1_9_Validator>(std::move(info), value.hasValue(), std::move(personInfo), value,
                                         LstajValidationInfos::VSZL_LSTAG_1_10);
}

OptionalValidator CommonDocValidationFactory::efs1DateAtValidator(Person personInfo,
                                                                  std::vector<VszlStag13ValidationData> data) {
    auto info = getValidationInfo(CommonDocValidationInfos::VSZL_STAG_1_3);
    // Read before the list is handed on as an rvalue, so the condition cannot depend on the order
    // in which the arguments are used. An empty list, as for a person with fewer than two periods,
    // yields no rule.
    const bool any = !data.empty();
    return make<DateAtVszlStag13Validator>(std::move(info), any, std::move(personInfo), std::move(data));
}

OptionalValidator CommonDocValidationFactory::notEmptyCalendarWhenUIK104Validator(
    std::optional<staj::GroundIsType> type, Person personInfo, const ValidationObject& value) {
    auto info = getValidationInfo(CommonDocValidationInfos::UIK104_NOT_ZERO_MONTH_OR_DAYS);
    // The condition is true even for an empty value, so the class itself has to deal with a
    // missing calendar.
    return make<NotEmptyCalendarWhenUIK104Validator>(std::move(info), true, value, std::move(personInfo), type);
}

OptionalValidator CommonDocValidationFactory::periodInHoursValidator(const ValidationObject& value, Person personInfo,
                                                                     bool extended) {
    auto info = getValidationInfo(CommonDocValidationInfos::NOT_ZERO_HOURS_OR_MINS);
    return make<PeriodInHoursValidator>(std::move(info), value.hasValue(), value, std::move(personInfo), extended);
}

OptionalValidator CommonDocValidationFactory::vszlLstag_1_21_Validator(Person personInfo,
                                                                       const ValidationObject& value) {
    auto info = getValidationInfo(LstajValidationInfos::VSZL_LSTAG_1_21);
    // The last argument, an id at other call sites of this kind, is left absent here.
    return make<Efs_lstaj_1_21_Validator>(std::move(info), value.hasValue(), value, std::move(personInfo), std::nullopt);
}

OptionalValidator CommonDocValidationFactory::vszlStag19Validator(Person personInfo, std::vector<ValidationObject> value) {
    auto info = getValidationInfo(CommonDocValidationInfos::VSZL_STAG_1_19);
    // As with the dates above, emptiness is settled before the list is moved away.
    const bool any = !value.empty();
    return make<VszlStag19Validator>(std::move(info), any, std::move(personInfo), std::move(value));
}

OptionalValidator CommonDocValidationFactory::vszl_vk_1_1_efs(
    const document::batch::PositionPersonDataMap& metadataPositionSnilsMap, bool existUik104) {
    // Runs once over the data gathered from the persons, so existUik104 must be final by the time
    // this is called.
    auto info = getValidationInfo(CommonDocValidationInfos::VSZL_VK_1_1);
    return make<Vszl_vk_1_1_efs_Validator>(std::move(info), true, metadataPositionSnilsMap, existUik104);
}

OptionalValidator CommonDocValidationFactory::snilsCRCValidator(const ValidationObject& value, Person personInfo) {
    auto info = getValidationInfo(CommonDocValidationInfos::SNILS_LAST_CONTROL_NUM);
    return make<SnilsValidator>(std::move(info), true, value, std::move(personInfo), true);
}

OptionalValidator CommonDocValidationFactory::fioValidator(const ValidationObject& value, Person personInfo) {
    auto info = getValidationInfo(CommonDocValidationInfos::FI);
    // The extended flag is fixed to true here, while firstAndLastName leaves it to the caller;
    // code and class are the same.
    return make<FirstAndLastNameValidator>(std::move(info), true, value, std::move(personInfo), true);
}

ValidatorPtr CommonDocValidationFactory::firstAndLastName(const ValidationObject& value, Person personInfo,
                                                          bool extended) {
    auto info = getValidationInfo(CommonDocValidationInfos::FI);
    // The optional is dereferenced without a test, which relies on the constant true condition.
    // Replacing it by one that can fail would need an optional return type, as in fioValidator.
    return *make<FirstAndLastNameValidator>(std::move(info), true, value, std::move(personInfo), extended);
}

}  // namespace validation::core::validators::factory
