#include "validation/core/validators/factory/EfsSzvTdValidationFactory.h"

#include "validation/core/validators/infos/EfsSzvTdValidationInfos.h"
#include "validation/core/validators/validator/TdEventValidators.h"
#include "validation/core/validators/validator/TextValidators.h"

namespace validation::core::validators::factory {

using namespace validator;
using T = infos::EfsSzvTdValidationInfos;
using document::szvtd::InformationTdType;

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_7_Validator(const ValidationObject& date, Person person) {
    const auto info = getValidationInfo(T::EFS_SZV_TD_1_7);
    return make<DateAfterNowValidator>(info, true, date, std::move(person));
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_8_Validator(const ValidationObject& date,
                                                                     std::optional<LocalDate> fillingDate,
                                                                     Person person) {
    const auto info = getValidationInfo(T::EFS_SZV_TD_1_8);
    return make<FirstDateBeforeSecondDateValidator>(info, true, date, fillingDate, std::move(person), std::nullopt);
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_9_Validator(const ValidationObject& event, Person person,
                                                                     WorkActivityId id) {
    const auto info = getValidationInfo(T::EFS_SZV_TD_1_9);
    return make<TypeEventValidator>(info, true, event, InformationTdType(InformationTdType::RENAMING),
                                    std::move(person), id);
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_13_Validator(const ValidationObject& basisDate,
                                                                      std::optional<LocalDate> fillingDate,
                                                                      Person person, WorkActivityId id) {
    const auto info = getValidationInfo(T::EFS_SZV_TD_1_13);
    return make<FirstDateBeforeSecondDateValidator>(info, true, basisDate, fillingDate, std::move(person), id);
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_14_Validator(const ValidationObject& value, Person person) {
    const auto info = getValidationInfo(T::EFS_SZV_TD_1_14);
    return make<NumberConsistsZeroValidator>(info, true, value, std::move(person));
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_17_Validator(const ValidationObject& event, Person person,
                                                                      WorkActivityId id) {
    const auto info = getValidationInfo(T::EFS_SZV_TD_1_17);
    return make<WhitespacesValidator>(info, true, event, std::move(person), id);
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_19_Validator(const ValidationObject& event, Person person,
                                                                      WorkActivityId id) {
    const auto info = getValidationInfo(T::EFS_SZV_TD_1_19);
    std::vector<InformationTdType> kinds{InformationTdType::SUSPENSION, InformationTdType::RENEWAL};
    return make<EventDateNameNotBeforeValidator>(info, true, event, std::move(kinds), std::move(person), id);
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_20_Validator(const ValidationObject& event, Person person,
                                                                      WorkActivityId id) {
    const auto info = getValidationInfo(T::EFS_SZV_TD_1_20);
    return make<TypeEventValidator>(info, true, event, InformationTdType(InformationTdType::DISMISSAL),
                                    std::move(person), id);
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_21_Validator(
    const ValidationObject& date, document::Ref<document::szvtd::SpecialDate> birthDate, Person person,
    WorkActivityId id) {
    const auto info = getValidationInfo(T::EFS_SZV_TD_1_21);
    return make<DateAfterBirthDateValidator>(info, true, date, std::move(birthDate), std::move(person), id);
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_22_Validator(
    const ValidationObject& basisDate, document::Ref<document::szvtd::SpecialDate> birthDate, Person person,
    WorkActivityId id) {
    const auto info = getValidationInfo(T::EFS_SZV_TD_1_22);
    return make<DateAfterBirthDateValidator>(info, true, basisDate, std::move(birthDate), std::move(person), id);
}

}  // namespace validation::core::validators::factory
