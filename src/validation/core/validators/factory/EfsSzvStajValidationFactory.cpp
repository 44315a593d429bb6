/*
 * Builds the validators for service records, their periods and their benefit lines by pairing a
 * rule class with its validation info and passing both to make. The info comes from one of three
 * constant sets: S for the numbered rules of the subsection, L for the line rules, C for the
 * generic ones. The argument after the info is a flag: either plain true or a presence test such
 * as value.hasValue(). Rules over lists return nothing for an empty list in the generic group, and
 * rule 1.32 returns nothing without its dictionary. Methods that differ only in names are
 * generated by macros, the others are written out because their arguments differ.
 */
#include "validation/core/validators/factory/EfsSzvStajValidationFactory.h"

#include <stdexcept>

#include "rulegen/RuleTable.h"
#include "validation/core/validators/validator/StajEntryValidators.h"
#include "validation/core/validators/validator/StajPeriodValidators.h"
#include "validation/core/validators/validator/staj/LstajValidators.h"
#include "validation/core/validators/validator/staj/SzvStajEntryValidators.h"
#include "validation/core/validators/validator/staj/SzvStajPeriodValidators.h"
#include "validation/core/validators/validator/staj/SzvStajProfessionCodeValidator.h"
#include "validation/core/validators/validator/staj/SzvStajRecordValidators.h"

namespace validation::core::validators::factory {

using namespace validator;
using C = infos::CommonDocValidationInfos;
using S = infos::EfsSzvStajValidationInfos;
using L = infos::LstajValidationInfos;

namespace {
// Turns the optional id into the id collection that the generic list rules take. These rules
// cannot be built without an id, so a missing one is reported by an exception and not by an empty
// result.
ObjectIds idSet(StajId id) {
    // Tests whether an id is present, not its value: an id of 0 passes and gives a collection
    // holding 0, while std::nullopt throws.
    if (!id) throw std::invalid_argument("EfsSzvStajValidationFactory: нет идентификатора СЗВ-СТАЖ");
    return ObjectIds{*id};
}
}  // namespace

// ---- record

OptionalValidator EfsSzvStajValidationFactory::efs_szvStaj_1_2_Validator(const ValidationObject& value, Person person,
                                                                         StajId stajId) {
    // The flag is plain true, so this factory does not test whether value is present. The same
    // holds for the other numbered rules built from the S constants.
    return make<Efs_szvStaj_1_2_Validator>(getValidationInfo(S::EFS_SZV_STAJ_1_2), true, value, std::move(person),
                                           stajId);
}

// Unlike the generic list rules further down, this one has no early return for an empty list: the
// validator is built with whatever list it is given.
OptionalValidator EfsSzvStajValidationFactory::efs_szvStaj_1_3_Validator(std::vector<ValidationObject> value,
                                                                         std::optional<std::int32_t> currentType,
                                                                         const std::optional<std::string>& reportPeriod,
                                                                         Person person, StajId stajId) {
    // The list and the person are by-value parameters and can be moved on. reportPeriod is a
    // reference to the caller's optional and is passed as it is, so the caller's string stays
    // intact.
    return make<Efs_szvStaj_1_3_Validator>(getValidationInfo(S::EFS_SZV_STAJ_1_3), true, std::move(value),
                                           currentType, reportPeriod, std::move(person), stajId);
}

// Defines one method for a rule that needs just the value, the person and the record id. The
// constant is looked up in S, so a rule whose info lives in C or L cannot use this macro. The
// method name must also be declared in the class, or the generated definition does not compile.
#define MIRT_RECORD_METHOD(method, Rule, constant)                                                              \
    OptionalValidator EfsSzvStajValidationFactory::method(const ValidationObject& value, Person person,       \
                                                          StajId stajId) {                                     \
        return make<Rule>(getValidationInfo(S::constant), true, value, std::move(person), stajId);            \
    }

// This line, for example, defines efs_szvStaj_1_4_Validator, which builds the rule class of the
// same name with the info S::EFS_SZV_STAJ_1_4. The three arguments have to carry the same rule
// number: a wrong constant still compiles and attaches another rule's info to the validator.
MIRT_RECORD_METHOD(efs_szvStaj_1_4_Validator, Efs_szvStaj_1_4_Validator, EFS_SZV_STAJ_1_4)
MIRT_RECORD_METHOD(efs_szvStaj_1_37_Validator, Efs_szvStaj_1_37_Validator, EFS_SZV_STAJ_1_37)
MIRT_RECORD_METHOD(efs_szvStaj_1_38_Validator, Efs_szvStaj_1_38_Validator, EFS_SZV_STAJ_1_38)
MIRT_RECORD_METHOD(efs_szvStaj_1_45_Validator, Efs_szvStaj_1_45_Validator, EFS_SZV_STAJ_1_45)
MIRT_RECORD_METHOD(efs_szvStaj_1_48_Validator, Efs_szvStaj_1_48_Validator, EFS_SZV_STAJ_1_48)
MIRT_RECORD_METHOD(efs_szvStaj_1_49_Validator, Efs_szvStaj_1_49_Validator, EFS_SZV_STAJ_1_49)
MIRT_RECORD_METHOD(efs_szvStaj_1_5_Validator, Efs_szvStaj_1_5_Validator, EFS_SZV_STAJ_1_5)
MIRT_RECORD_METHOD(efs_szvStaj_1_7_Validator, Efs_szvStaj_1_7_Validator, EFS_SZV_STAJ_1_7)
MIRT_RECORD_METHOD(efs_szvStaj_1_8_Validator, Efs_szvStaj_1_8_Validator, EFS_SZV_STAJ_1_8)
MIRT_RECORD_METHOD(efs_szvStaj_1_20_Validator, Efs_szvStaj_1_20_Validator, EFS_SZV_STAJ_1_20)
MIRT_RECORD_METHOD(efs_szvStaj_1_21_Validator, Efs_szvStaj_1_21_Validator, EFS_SZV_STAJ_1_21)
MIRT_RECORD_METHOD(efs_szvStaj_1_22_Validator, Efs_szvStaj_1_22_Validator, EFS_SZV_STAJ_1_22)
MIRT_RECORD_METHOD(efs_szvStaj_1_23_Validator, Efs_szvStaj_1_23_Validator, EFS_SZV_STAJ_1_23)
MIRT_RECORD_METHOD(efs_szvStaj_1_24_Validator, Efs_szvStaj_1_24_Validator, EFS_SZV_STAJ_1_24)
MIRT_RECORD_METHOD(efs_szvStaj_1_25_Validator, Efs_szvStaj_1_25_Validator, EFS_SZV_STAJ_1_25)
MIRT_RECORD_METHOD(efs_szvStaj_1_26_Validator, Efs_szvStaj_1_26_Validator, EFS_SZV_STAJ_1_26)
MIRT_RECORD_METHOD(efs_szvStaj_1_27_Validator, Efs_szvStaj_1_27_Validator, EFS_SZV_STAJ_1_27)
MIRT_RECORD_METHOD(efs_szvStaj_1_28_Validator, Efs_szvStaj_1_28_Validator, EFS_SZV_STAJ_1_28)
MIRT_RECORD_METHOD(efs_szvStaj_1_29_Validator, Efs_szvStaj_1_29_Validator, EFS_SZV_STAJ_1_29)
MIRT_RECORD_METHOD(efs_szvStaj_1_30_Validator, Efs_szvStaj_1_30_Validator, EFS_SZV_STAJ_1_30)
MIRT_RECORD_METHOD(efs_szvStaj_1_31_Validator, Efs_szvStaj_1_31_Validator, EFS_SZV_STAJ_1_31)
MIRT_RECORD_METHOD(efs_szvStaj_1_33_Validator, Efs_szvStaj_1_33_Validator, EFS_SZV_STAJ_1_33)
MIRT_RECORD_METHOD(efs_szvStaj_1_47_Validator, Efs_szvStaj_1_47_Validator, EFS_SZV_STAJ_1_47)
#undef MIRT_RECORD_METHOD

OptionalValidator EfsSzvStajValidationFactory::efs_szvStaj_1_43_Validator(const ValidationObject& value,
                                                                          document::Ref<model::DnpEfs> dnp,
                                                                          Person person, StajId stajId) {
    // Written by hand because the rule also needs the dnp block, which goes between the value and
    // the person.
    return make<Efs_szvStaj_1_43_Validator>(getValidationInfo(S::EFS_SZV_STAJ_1_43), true, value, std::move(dnp),
                                            std::move(person), stajId);
}

OptionalValidator EfsSzvStajValidationFactory::efs_szvStaj_1_44_Validator(const ValidationObject& value,
                                                                          document::Ref<model::Efs1> efs1,
                                                                          Person person) {
    // This rule takes the whole report and no record id, so its constructor call ends with the
    // person.
    return make<Efs_szvStaj_1_44_Validator>(getValidationInfo(S::EFS_SZV_STAJ_1_44), true, value, std::move(efs1),
                                            std::move(person));
}

// ---- period

OptionalValidator EfsSzvStajValidationFactory::efs_szvStaj_1_36_Validator(const ValidationObject& value, Person person,
                                                                          StajId stajId) {
    using T = staj::VlForDnpType;
    // The rule class receives its set of accepted types from here, so the four CODE_27 variants
    // (SM, GD, SMHR, GDHR) are fixed by this call. Supporting another type in rule 1.36 starts
    // with this list.
    return make<Efs_szvStaj_1_36_Validator>(
        getValidationInfo(S::EFS_SZV_STAJ_1_36), true, value,
        StajLeadingVlRule::VlTypes{T::CODE_27_SM, T::CODE_27_GD, T::CODE_27_SMHR, T::CODE_27_GDHR}, std::move(person),
        stajId);
}

// ---- line and its parts

OptionalValidator EfsSzvStajValidationFactory::efs_szvStaj_1_6_Validator(const ValidationObject& value,
                                                                         Entry experienceInfo, Person person) {
    // The method has no record id parameter, yet the constructor expects one, so std::nullopt
    // fills the last place. Rules 1.15 and 1.16 do the same.
    return make<Efs_szvStaj_1_6_Validator>(getValidationInfo(S::EFS_SZV_STAJ_1_6), true, value,
                                           std::move(experienceInfo), std::move(person), std::nullopt);
}

OptionalValidator EfsSzvStajValidationFactory::efs_szvStaj_1_10_Validator(
    const ValidationObject& value, std::optional<staj::VlForDnpType> vlForDnpType, Person person, StajId stajId) {
    // The type is an optional enum and may be empty. It is passed on unchanged, so an absent type
    // reaches the rule and is not filtered out here.
    return make<Efs_szvStaj_1_10_Validator>(getValidationInfo(S::EFS_SZV_STAJ_1_10), true, value, vlForDnpType,
                                            std::move(person), stajId);
}

OptionalValidator EfsSzvStajValidationFactory::efs_szvStaj_1_11_Validator(
    const ValidationObject& value, std::optional<staj::VlForDnpType> vlForDnpType, Person person, StajId stajId) {
    return make<Efs_szvStaj_1_11_Validator>(getValidationInfo(S::EFS_SZV_STAJ_1_11), true, value, vlForDnpType,
                                            std::move(person), stajId);
}

OptionalValidator EfsSzvStajValidationFactory::efs_szvStaj_1_13_Validator(const ValidationObject& value,
                                                                          Entry experienceInfo, Person person,
                                                                          StajId stajId) {
    // Takes the same entry reference as rule 1.6, but here the caller's record id is passed on
    // instead of std::nullopt.
    return make<Efs_szvStaj_1_13_Validator>(getValidationInfo(S::EFS_SZV_STAJ_1_13), true, value,
                                            std::move(experienceInfo), std::move(person), stajId);
}

// Variant of the record macro for rules that also look at the VlForDnp block. The block sits
// between value and person in both the method and the constructor call.
#define MIRT_VL_METHOD(method, Rule, constant)                                                                  \
    OptionalValidator EfsSzvStajValidationFactory::method(const ValidationObject& value, VlBlock vlForDnp,    \
                                                          Person person, StajId stajId) {                      \
        return make<Rule>(getValidationInfo(S::constant), true, value, std::move(vlForDnp), std::move(person), \
                          stajId);                                                                             \
    }

// Rules 1.15 and 1.16 are missing from this list on purpose of their signature: they take the same
// block but no record id, so the macro's parameter list does not fit them.
MIRT_VL_METHOD(efs_szvStaj_1_14_Validator, Efs_szvStaj_1_14_Validator, EFS_SZV_STAJ_1_14)
MIRT_VL_METHOD(efs_szvStaj_1_17_Validator, Efs_szvStaj_1_17_Validator, EFS_SZV_STAJ_1_17)
MIRT_VL_METHOD(efs_szvStaj_1_18_Validator, Efs_szvStaj_1_18_Validator, EFS_SZV_STAJ_1_18)
MIRT_VL_METHOD(efs_szvStaj_1_19_Validator, Efs_szvStaj_1_19_Validator, EFS_SZV_STAJ_1_19)
#undef MIRT_VL_METHOD

OptionalValidator EfsSzvStajValidationFactory::efs_szvStaj_1_15_Validator(const ValidationObject& value,
                                                                          VlBlock vlForDnp, Person person) {
    // Ends with std::nullopt in place of the id, so a validator of this rule is built without
    // knowing the record's id.
    return make<Efs_szvStaj_1_15_Validator>(getValidationInfo(S::EFS_SZV_STAJ_1_15), true, value, std::move(vlForDnp),
                                            std::move(person), std::nullopt);
}

OptionalValidator EfsSzvStajValidationFactory::efs_szvStaj_1_16_Validator(const ValidationObject& value,
                                                                          VlBlock vlForDnp, Person person) {
    return make<Efs_szvStaj_1_16_Validator>(getValidationInfo(S::EFS_SZV_STAJ_1_16), true, value, std::move(vlForDnp),
                                            std::move(person), std::nullopt);
}

OptionalValidator EfsSzvStajValidationFactory::efs_szvStaj_1_32_Validator(
    const ValidationObject& value, const mdm::core::cache::AbstractCacheService* cacheService, Person person,
    StajId stajId) {
    // Fetched before the early returns, so the info lookup runs even when the rule turns out to be
    // off.
    auto info = getValidationInfo(S::EFS_SZV_STAJ_1_32);
    // Has to come first among the checks, because the next statement dereferences the pointer.
    if (!cacheService) return std::nullopt;
    // Loads or refreshes the dictionary held at class level. It must run before the codes are read
    // below, otherwise the emptiness test would judge a cache that has not been brought up to
    // date.
    Efs_szvStaj_1_32_Validator::initOrUpdateCache(*cacheService);
    const auto codes = Efs_szvStaj_1_32_Validator::dictionaryProfessionCodeCache();
    // Covers both a dictionary that is not there and one with no entries. The null test stands
    // first because the second test dereferences codes.
    if (!codes || codes->empty()) return std::nullopt;
    // Reached only with a cache service and at least one profession code, which is why the service
    // can be handed over as a reference.
    return make<Efs_szvStaj_1_32_Validator>(std::move(info), true, value, *cacheService, std::move(person), stajId);
}

// ---- ВСЗЛ.ЛСТАЖ rules of one line

#define MIRT_LSTAJ_METHOD(method, Rule, code)                                                                   \
    OptionalValidator EfsSzvStajValidationFactory::method(Person person, const ValidationObject& value,       \
                                                          StajId stajId) {                                     \
        const auto info = getValidationInfo(L::code);                                                         \
        return make<Rule>(info, value.hasValue(), value, std::move(person), stajId);                          \
    }

MIRT_LSTAJ_METHOD(isGroundIsTypeEqualsCertainValueThenOutOutTypeIsEqualAnotherValueValidator, Efs_lstaj_1_3_Validator,
                VSZL_LSTAG_1_3)
MIRT_LSTAJ_METHOD(isGroundIsTypeEqualsCertainValueThenAdditionalIsTypeNotEqualAnotherValuesValidator,
                Efs_lstaj_1_4_Validator, VSZL_LSTAG_1_4)
MIRT_LSTAJ_METHOD(basisVodolazPosition, Efs_lstaj_1_14_Validator, VSZL_LSTAG_1_14)
MIRT_LSTAJ_METHOD(nullWorkValidator, Efs_lstaj_1_19_Validator, VSZL_LSTAG_1_19)
MIRT_LSTAJ_METHOD(vszlLstag_1_20_Validator, Efs_lstaj_1_20_Validator, VSZL_LSTAG_1_20)
#undef MIRT_LSTAJ_METHOD

OptionalValidator EfsSzvStajValidationFactory::experienceInfoValidator(Person person, const ValidationObject& value,
                                                                       StajId stajId) {
    // Builds line rule 1.1, although the method name does not carry the number.
    auto info = getValidationInfo(L::VSZL_LSTAG_1_1);
    // This constructor wants the id before the person, the other way round from the rules in the
    // macro above, which is why the method is written out.
    return make<Efs_lstaj_1_1_Validator>(std::move(info), value.hasValue(), value, stajId, std::move(person));
}

OptionalValidator EfsSzvStajValidationFactory::efs_lstaj_1_33_Validator(Person person, const ValidationObject& value,
                                                                        StajId stajId) {
    // Rules 1.33 and 1.34 pass plain true where the line rules above pass value.hasValue(). Their
    // constants are also spelled LSTAJ instead of LSTAG, which matters when searching for them.
    return make<Efs_lstaj_1_33_Validator>(getValidationInfo(L::VSZL_LSTAJ_1_33), true, value, std::move(person),
                                          stajId);
}

OptionalValidator EfsSzvStajValidationFactory::efs_lstaj_1_34_Validator(Person person, const ValidationObject& value,
                                                                        StajId stajId) {
    return make<Efs_lstaj_1_34_Validator>(getValidationInfo(L::VSZL_LSTAJ_1_34), true, value, std::move(person),
                                          stajId);
}

// ---- configured generic rules

OptionalValidator EfsSzvStajValidationFactory::experienceInfoPeriodCalendarUnder12Validator(
    Person person, std::vector<ValidationObject> value, const document::Ref<document::TimePeriod>& period,
    StajId stajId) {
    auto info = getValidationInfo(C::VSZL_STAG_1_10);
    // Must precede the call to make, where the list is moved and idSet runs. An empty list
    // therefore gives an empty result even when the id is missing, while a list with one entry and
    // no id throws std::invalid_argument.
    if (value.empty()) return std::nullopt;
    // A null period becomes a default-constructed TimePeriod, so the rule receives a period object
    // in both cases. A period that is present is copied, and the caller's object stays untouched.
    return make<ExperienceInfoPeriodCalendarUnder12Validator>(std::move(info), true, std::move(value),
                                                              period ? *period : document::TimePeriod{},
                                                              std::move(person), idSet(stajId));
}

OptionalValidator EfsSzvStajValidationFactory::basisTuTypeValidator(Person person, const ValidationObject& value,
                                                                    StajId stajId) {
    auto info = getValidationInfo(C::VSZL_STAG_1_11);
    // The flag follows the presence of the value: an object without a value still goes through
    // make, but with false. There is no early return as in the list rules.
    return make<BasisTuTypeValidator>(std::move(info), value.hasValue(), value, std::move(person), stajId);
}

OptionalValidator EfsSzvStajValidationFactory::vlForDnpTypeValidator(Person person, const ValidationObject& value,
                                                                     StajId stajId) {
    auto info = getValidationInfo(C::VSZL_STAG_1_13);
    return make<VlForDnpTypeValidator>(std::move(info), value.hasValue(), value, std::move(person), stajId);
}

OptionalValidator EfsSzvStajValidationFactory::outNotEmptyValidator(Person person, const ValidationObject& value,
                                                                    StajId stajId) {
    auto info = getValidationInfo(C::VSZL_OUT_1_1);
    return make<OutNotEmptyValidator>(std::move(info), value.hasValue(), value, std::move(person), stajId);
}

OptionalValidator EfsSzvStajValidationFactory::vlForDnpPeriodInHoursAndNotBidShareValidator(
    Person person, const ValidationObject& value, StajId stajId) {
    // The info constant is named after a basis code, not after a rule of the VSZL_STAG series, so
    // the method name and the constant share no number.
    auto info = getValidationInfo(C::BASIS_27_15);
    return make<VlForDnpPeriodInHoursAndNotBidShareValidator>(std::move(info), value.hasValue(), value, std::move(person), stajId);
}

OptionalValidator EfsSzvStajValidationFactory::vszlStag15Validator(Person person, std::vector<ValidationObject> value,
                                                                   StajId stajId) {
    // The methods for 15, 16, 17 and 23 share one shape: get the info, leave on an empty list,
    // then build with the flag true. A change to this order in one of them should be weighed for
    // the other three.
    auto info = getValidationInfo(C::VSZL_STAG_1_15);
    if (value.empty()) return std::nullopt;
    // These constructors take the person before the list, unlike the under-12 rule above, which
    // takes the list first. The flag can be plain true because the list is known to hold at least
    // one object here.
    return make<VszlStag15Validator>(std::move(info), true, std::move(person), std::move(value), idSet(stajId));
}

OptionalValidator EfsSzvStajValidationFactory::vszlStag16Validator(Person person, std::vector<ValidationObject> value,
                                                                   StajId stajId) {
    auto info = getValidationInfo(C::VSZL_STAG_1_16);
    if (value.empty()) return std::nullopt;
    return make<VszlStag16Validator>(std::move(info), true, std::move(person), std::move(value), idSet(stajId));
}

OptionalValidator EfsSzvStajValidationFactory::vszlStag17Validator(Person person, std::vector<ValidationObject> value,
                                                                   StajId stajId) {
    auto info = getValidationInfo(C::VSZL_STAG_1_17);
    if (value.empty()) return std::nullopt;
    // idSet throws here if the id is missing, so a caller with a non-empty list must supply one.
    return make<VszlStag17Validator>(std::move(info), true, std::move(person), std::move(value), idSet(stajId));
}

OptionalValidator EfsSzvStajValidationFactory::notZeroMonthOrDaysValidator(Person person, const ValidationObject& value,
                                                                           std::optional<staj::VlForDnpType> basis,
                                                                           StajId stajId) {
    auto info = getValidationInfo(C::ITS_NOT_ZERO_MONTH_OR_DAYS);
    // The basis is the third parameter of the method but the last argument of the constructor,
    // after the id. It may be empty and is passed on as such.
    return make<NotZeroMonthOrDaysWhenDnpTypeIsCorrectValidator>(std::move(info), value.hasValue(), value, std::move(person),
                                                                 stajId, basis);
}

OptionalValidator EfsSzvStajValidationFactory::coefficientGroundValidator(Person person, const ValidationObject& value,
                                                                          const model::Efs1ExperienceInfo& entry,
                                                                          StajId stajId) {
    auto info = getValidationInfo(C::VSZL_TU_1_3);
    // The flag depends on the entry's tu block and not on the value. With a tu block the rule gets
    // true and the block's basis type, which may itself be empty; without one it gets false and
    // std::nullopt. The second test of tu is needed because both arguments are evaluated whatever
    // the flag is, and the block would otherwise be dereferenced while null.
    return make<CoefficientGroundValidator>(std::move(info), entry.tu != nullptr, value, std::move(person), stajId,
                                            entry.tu ? entry.tu->basisTuType : std::nullopt);
}

OptionalValidator EfsSzvStajValidationFactory::efs_vszl_vs_1_1_Validator(Person person, const ValidationObject& value,
                                                                         StajId stajId) {
    auto info = getValidationInfo(C::NOT_NULL_VL);
    // Passes true where most generic rules for one value pass value.hasValue(), so an absent value
    // does not switch the flag off. Note that the method name says vs while the rule class says
    // Vl.
    return make<Efs_Vszl_Vl_1_1_Validator>(std::move(info), true, value, std::move(person), stajId);
}

OptionalValidator EfsSzvStajValidationFactory::hoursLess8760Validator(const ValidationObject& value, Person person,
                                                                      bool extended, StajId stajId) {
    auto info = getValidationInfo(C::HOURS_LESS_8760);
    // Here extended comes before the id. Both bool and the optional id accept related numeric
    // types, so swapping the two can compile through implicit conversion.
    return make<HoursLess8760Validator>(std::move(info), value.hasValue(), value, std::move(person), extended, stajId);
}

OptionalValidator EfsSzvStajValidationFactory::periodInHoursWithOutAndGroundIsType(
    std::optional<staj::GroundIsType> basis, Person person, document::Ref<document::Out> out,
    const ValidationObject& value, bool extended, StajId stajId) {
    auto info = getValidationInfo(C::WORK_HOURS_VODOLAZ);
    // The constructor order differs from the method's: basis and out are the first and third
    // parameters but go last, after the id. The out reference is moved and not tested for null
    // here.
    return make<PeriodInHoursValidatorWithOutAndGroundIsType>(std::move(info), value.hasValue(), value, std::move(person),
                                                              extended, stajId, basis, std::move(out));
}

OptionalValidator EfsSzvStajValidationFactory::efs1VszlStag23Validator(Person person, std::vector<ValidationObject> value,
                                                                       StajId stajId) {
    auto info = getValidationInfo(C::VSZL_STAG_1_23);
    if (value.empty()) return std::nullopt;
    // Same construction as for rules 15 to 17, including the exception from idSet when the id is
    // missing.
    return make<VszlStag23Validator>(std::move(info), true, std::move(person), std::move(value), idSet(stajId));
}

}  // namespace validation::core::validators::factory
