#include "validation/core/validators/factory/EfsSzvStajValidationFactory.h"

#include <stdexcept>

#include "validation/core/validators/infos/CommonDocValidationInfos.h"
#include "validation/core/validators/validator/StajEntryValidators.h"
#include "validation/core/validators/validator/StajPeriodValidators.h"

namespace validation::core::validators::factory {

using namespace validator;
using C = infos::CommonDocValidationInfos;

namespace {
ObjectIds idSet(StajId id) {
    if (!id) throw std::invalid_argument("EfsSzvStajValidationFactory: нет идентификатора СЗВ-СТАЖ");
    return ObjectIds{*id};
}
}  // namespace

OptionalValidator EfsSzvStajValidationFactory::experienceInfoPeriodCalendarUnder12Validator(
    Person person, std::vector<ValidationObject> value, const document::Ref<document::TimePeriod>& period,
    StajId stajId) {
    const auto info = getValidationInfo(C::VSZL_STAG_1_10);
    if (value.empty()) return std::nullopt;
    return make<ExperienceInfoPeriodCalendarUnder12Validator>(info, true, std::move(value),
                                                              period ? *period : document::TimePeriod{},
                                                              std::move(person), idSet(stajId));
}

OptionalValidator EfsSzvStajValidationFactory::basisTuTypeValidator(Person person, const ValidationObject& value,
                                                                    StajId stajId) {
    const auto info = getValidationInfo(C::VSZL_STAG_1_11);
    return make<BasisTuTypeValidator>(info, value.hasValue(), value, std::move(person), stajId);
}

OptionalValidator EfsSzvStajValidationFactory::vlForDnpTypeValidator(Person person, const ValidationObject& value,
                                                                     StajId stajId) {
    const auto info = getValidationInfo(C::VSZL_STAG_1_13);
    return make<VlForDnpTypeValidator>(info, value.hasValue(), value, std::move(person), stajId);
}

OptionalValidator EfsSzvStajValidationFactory::outNotEmptyValidator(Person person, const ValidationObject& value,
                                                                    StajId stajId) {
    const auto info = getValidationInfo(C::VSZL_OUT_1_1);
    return make<OutNotEmptyValidator>(info, value.hasValue(), value, std::move(person), stajId);
}

OptionalValidator EfsSzvStajValidationFactory::vlForDnpPeriodInHoursAndNotBidShareValidator(
    Person person, const ValidationObject& value, StajId stajId) {
    const auto info = getValidationInfo(C::BASIS_27_15);
    return make<VlForDnpPeriodInHoursAndNotBidShareValidator>(info, value.hasValue(), value, std::move(person), stajId);
}

OptionalValidator EfsSzvStajValidationFactory::vszlStag15Validator(Person person, std::vector<ValidationObject> value,
                                                                   StajId stajId) {
    const auto info = getValidationInfo(C::VSZL_STAG_1_15);
    if (value.empty()) return std::nullopt;
    return make<VszlStag15Validator>(info, true, std::move(person), std::move(value), idSet(stajId));
}

OptionalValidator EfsSzvStajValidationFactory::vszlStag16Validator(Person person, std::vector<ValidationObject> value,
                                                                   StajId stajId) {
    const auto info = getValidationInfo(C::VSZL_STAG_1_16);
    if (value.empty()) return std::nullopt;
    return make<VszlStag16Validator>(info, true, std::move(person), std::move(value), idSet(stajId));
}

OptionalValidator EfsSzvStajValidationFactory::vszlStag17Validator(Person person, std::vector<ValidationObject> value,
                                                                   StajId stajId) {
    const auto info = getValidationInfo(C::VSZL_STAG_1_17);
    if (value.empty()) return std::nullopt;
    return make<VszlStag17Validator>(info, true, std::move(person), std::move(value), idSet(stajId));
}

OptionalValidator EfsSzvStajValidationFactory::notZeroMonthOrDaysValidator(Person person, const ValidationObject& value,
                                                                           std::optional<staj::VlForDnpType> basis,
                                                                           StajId stajId) {
    const auto info = getValidationInfo(C::ITS_NOT_ZERO_MONTH_OR_DAYS);
    return make<NotZeroMonthOrDaysWhenDnpTypeIsCorrectValidator>(info, value.hasValue(), value, std::move(person),
                                                                 stajId, basis);
}

OptionalValidator EfsSzvStajValidationFactory::coefficientGroundValidator(Person person, const ValidationObject& value,
                                                                          const model::Efs1ExperienceInfo& entry,
                                                                          StajId stajId) {
    const auto info = getValidationInfo(C::VSZL_TU_1_3);
    return make<CoefficientGroundValidator>(info, entry.tu != nullptr, value, std::move(person), stajId,
                                            entry.tu ? entry.tu->basisTuType : std::nullopt);
}

OptionalValidator EfsSzvStajValidationFactory::efs_vszl_vs_1_1_Validator(Person person, const ValidationObject& value,
                                                                         StajId stajId) {
    const auto info = getValidationInfo(C::NOT_NULL_VL);
    return make<Efs_Vszl_Vl_1_1_Validator>(info, true, value, std::move(person), stajId);
}

OptionalValidator EfsSzvStajValidationFactory::hoursLess8760Validator(const ValidationObject& value, Person person,
                                                                      bool extended, StajId stajId) {
    const auto info = getValidationInfo(C::HOURS_LESS_8760);
    return make<HoursLess8760Validator>(info, value.hasValue(), value, std::move(person), extended, stajId);
}

OptionalValidator EfsSzvStajValidationFactory::periodInHoursWithOutAndGroundIsType(
    std::optional<staj::GroundIsType> basis, Person person, document::Ref<document::Out> out,
    const ValidationObject& value, bool extended, StajId stajId) {
    const auto info = getValidationInfo(C::WORK_HOURS_VODOLAZ);
    return make<PeriodInHoursValidatorWithOutAndGroundIsType>(info, value.hasValue(), value, std::move(person),
                                                              extended, stajId, basis, std::move(out));
}

OptionalValidator EfsSzvStajValidationFactory::efs1VszlStag23Validator(Person person, std::vector<ValidationObject> value,
                                                                       StajId stajId) {
    const auto info = getValidationInfo(C::VSZL_STAG_1_23);
    if (value.empty()) return std::nullopt;
    return make<VszlStag23Validator>(info, true, std::move(person), std::move(value), idSet(stajId));
}

}  // namespace validation::core::validators::factory
