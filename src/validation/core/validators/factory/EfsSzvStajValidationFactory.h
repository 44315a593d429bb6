/*
 * Declares the factory for the rules on service records and their benefit lines, grouped by the
 * part of the report they check. A method receives the object or list to check together with
 * whatever related blocks its rule needs, and returns an optional validator that the caller must
 * test before use. The record id is a separate optional alias at namespace level, visible to code
 * outside the class too. Parameter order is not uniform: the numbered szvStaj rules start with the
 * value, while the line rules and most generic ones start with the person.
 */
#pragma once

#include <vector>

#include "mdm/core/cache/AbstractCacheService.h"
#include "validation/core/document/efs1/structure/Efs1Model.h"

#include "validation/core/validators/BasicValidators.h"
#include "validation/core/validators/ValidationFactory.h"

namespace validation::core::validators::factory {

using StajId = std::optional<std::int64_t>;

// Rules of the service records, their periods and their ЛьготныйСтаж lines.
class EfsSzvStajValidationFactory final : public ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;
    using Entry = document::Ref<model::Efs1ExperienceInfo>;
    using VlBlock = document::Ref<staj::VlForDnp>;

    // ---- record
    OptionalValidator efs_szvStaj_1_2_Validator(const ValidationObject& value, Person person, StajId stajId);
    // Takes all records at once. Both the current type and the report period may be absent, and an
    // empty list still yields a call to build the validator.
    OptionalValidator efs_szvStaj_1_3_Validator(std::vector<ValidationObject> value,
                                                std::optional<std::int32_t> currentType,
                                                const std::optional<std::string>& reportPeriod, Person person,
                                                StajId stajId);
    // Expects a single object; its presence is not tested by the factory, and the same goes for
    // the other szvStaj rules that take just value, person and id.
    OptionalValidator efs_szvStaj_1_4_Validator(const ValidationObject& value, Person person, StajId stajId);
    OptionalValidator efs_szvStaj_1_37_Validator(const ValidationObject& value, Person person, StajId stajId);
    OptionalValidator efs_szvStaj_1_38_Validator(const ValidationObject& value, Person person, StajId stajId);
    // The dnp reference is taken by value and moved into the validator's construction, without a
    // null test on the way.
    OptionalValidator efs_szvStaj_1_43_Validator(const ValidationObject& value, document::Ref<model::DnpEfs> dnp,
                                                 Person person, StajId stajId);
    // Needs the whole report, and has no id parameter, so a caller cannot tie the result to a
    // record id through this method.
    OptionalValidator efs_szvStaj_1_44_Validator(const ValidationObject& value, document::Ref<model::Efs1> efs1,
                                                 Person person);
    OptionalValidator efs_szvStaj_1_45_Validator(const ValidationObject& value, Person person, StajId stajId);
    OptionalValidator efs_szvStaj_1_48_Validator(const ValidationObject& value, Person person, StajId stajId);
    OptionalValidator efs_szvStaj_1_49_Validator(const ValidationObject& value, Person person, StajId stajId);
    // ---- period
    OptionalValidator efs_szvStaj_1_36_Validator(const ValidationObject& value, Person person, StajId stajId);
    // ---- line and its parts
    OptionalValidator efs_szvStaj_1_5_Validator(const ValidationObject& value, Person person, StajId stajId);
    // No id parameter: the validator is built with an empty id. Rules 1.15 and 1.16 behave the
    // same way.
    OptionalValidator efs_szvStaj_1_6_Validator(const ValidationObject& value, Entry experienceInfo, Person person);
    OptionalValidator efs_szvStaj_1_7_Validator(const ValidationObject& value, Person person, StajId stajId);
    OptionalValidator efs_szvStaj_1_8_Validator(const ValidationObject& value, Person person, StajId stajId);
    // The type is passed separately from the value and may be empty, so the caller has to read it
    // from the line and supply it.
    OptionalValidator efs_szvStaj_1_10_Validator(const ValidationObject& value,
                                                 std::optional<staj::VlForDnpType> vlForDnpType, Person person,
                                                 StajId stajId);
    OptionalValidator efs_szvStaj_1_11_Validator(const ValidationObject& value,
                                                 std::optional<staj::VlForDnpType> vlForDnpType, Person person,
                                                 StajId stajId);
    // Needs the surrounding line as well as the value, because the entry is handed to the rule as
    // a separate argument.
    OptionalValidator efs_szvStaj_1_13_Validator(const ValidationObject& value, Entry experienceInfo, Person person,
                                                 StajId stajId);
    // Rules 1.14 to 1.19 all take the VlForDnp block next to the value. The factory does not check
    // that the two belong to the same line, so the caller has to pass a matching pair.
    OptionalValidator efs_szvStaj_1_14_Validator(const ValidationObject& value, VlBlock vlForDnp, Person person,
                                                 StajId stajId);
    // Built with an empty id, unlike 1.14 and 1.17 to 1.19, which pass the caller's id on.
    OptionalValidator efs_szvStaj_1_15_Validator(const ValidationObject& value, VlBlock vlForDnp, Person person);
    OptionalValidator efs_szvStaj_1_16_Validator(const ValidationObject& value, VlBlock vlForDnp, Person person);
    OptionalValidator efs_szvStaj_1_17_Validator(const ValidationObject& value, VlBlock vlForDnp, Person person,
                                                 StajId stajId);
    OptionalValidator efs_szvStaj_1_18_Validator(const ValidationObject& value, VlBlock vlForDnp, Person person,
                                                 StajId stajId);
    OptionalValidator efs_szvStaj_1_19_Validator(const ValidationObject& value, VlBlock vlForDnp, Person person,
                                                 StajId stajId);
    // Rules 1.20 to 1.31 share this signature, and their definitions come from a macro in the
    // source file. A new rule of this shape needs a declaration here and one macro line there.
    OptionalValidator efs_szvStaj_1_20_Validator(const ValidationObject& value, Person person, StajId stajId);
    OptionalValidator efs_szvStaj_1_21_Validator(const ValidationObject& value, Person person, StajId stajId);
    OptionalValidator efs_szvStaj_1_22_Validator(const ValidationObject& value, Person person, StajId stajId);
    OptionalValidator efs_szvStaj_1_23_Validator(const ValidationObject& value, Person person, StajId stajId);
    OptionalValidator efs_szvStaj_1_24_Validator(const ValidationObject& value, Person person, StajId stajId);
    OptionalValidator efs_szvStaj_1_25_Validator(const ValidationObject& value, Person person, StajId stajId);
    OptionalValidator efs_szvStaj_1_26_Validator(const ValidationObject& value, Person person, StajId stajId);
    OptionalValidator efs_szvStaj_1_27_Validator(const ValidationObject& value, Person person, StajId stajId);
    OptionalValidator efs_szvStaj_1_28_Validator(const ValidationObject& value, Person person, StajId stajId);
    OptionalValidator efs_szvStaj_1_29_Validator(const ValidationObject& value, Person person, StajId stajId);
    OptionalValidator efs_szvStaj_1_30_Validator(const ValidationObject& value, Person person, StajId stajId);
    OptionalValidator efs_szvStaj_1_31_Validator(const ValidationObject& value, Person person, StajId stajId);
    // Nothing without a dictionary cache or when the list-position dictionary is empty: the rule
    // is off then (the start-up names it in a warning). A failure reading the dictionary passes out.
    OptionalValidator efs_szvStaj_1_32_Validator(const ValidationObject& value,
                                                 const mdm::core::cache::AbstractCacheService* cacheService,
                                                 Person person, StajId stajId);
    // Takes no cache service, unlike 1.32 above, and is not switched off by an empty dictionary.
    OptionalValidator efs_szvStaj_1_33_Validator(const ValidationObject& value, Person person, StajId stajId);
    OptionalValidator efs_szvStaj_1_47_Validator(const ValidationObject& value, Person person, StajId stajId);
    // ---- ВСЗЛ.ЛСТАЖ rules of one line
    OptionalValidator experienceInfoValidator(Person person, const ValidationObject& value, StajId stajId);
    // Builds line rule 1.3, and the method below it builds 1.4. The rule number shows only in the
    // definition.
    OptionalValidator isGroundIsTypeEqualsCertainValueThenOutOutTypeIsEqualAnotherValueValidator(
        Person person, const ValidationObject& value, StajId stajId);
    OptionalValidator isGroundIsTypeEqualsCertainValueThenAdditionalIsTypeNotEqualAnotherValuesValidator(
        Person person, const ValidationObject& value, StajId stajId);
    // Builds line rule 1.14.
    OptionalValidator basisVodolazPosition(Person person, const ValidationObject& value, StajId stajId);
    // Builds line rule 1.19.
    OptionalValidator nullWorkValidator(Person person, const ValidationObject& value, StajId stajId);
    OptionalValidator vszlLstag_1_20_Validator(Person person, const ValidationObject& value, StajId stajId);
    // Unlike the line rules above, 1.33 and 1.34 are built with the flag set to true even when the
    // object holds no value.
    OptionalValidator efs_lstaj_1_33_Validator(Person person, const ValidationObject& value, StajId stajId);
    OptionalValidator efs_lstaj_1_34_Validator(Person person, const ValidationObject& value, StajId stajId);

    // ---- configured generic rules

    OptionalValidator experienceInfoPeriodCalendarUnder12Validator(Person person, std::vector<ValidationObject> value,
                                                                   const document::Ref<document::TimePeriod>& period,
                                                                   StajId stajId);
    // For an object without a value the rule is still passed to make, with a false flag, so
    // callers need no presence check of their own before calling.
    OptionalValidator basisTuTypeValidator(Person person, const ValidationObject& value, StajId stajId);
    OptionalValidator vlForDnpTypeValidator(Person person, const ValidationObject& value, StajId stajId);
    OptionalValidator outNotEmptyValidator(Person person, const ValidationObject& value, StajId stajId);
    OptionalValidator vlForDnpPeriodInHoursAndNotBidShareValidator(Person person, const ValidationObject& value,
                                                                   StajId stajId);
    // An empty list gives an empty result. For a list with entries the id is required: without it
    // the call throws std::invalid_argument. The same contract holds for 16, 17, 23 and the
    // under-12 rule above.
    OptionalValidator vszlStag15Validator(Person person, std::vector<ValidationObject> value, StajId stajId);
    OptionalValidator vszlStag16Validator(Person person, std::vector<ValidationObject> value, StajId stajId);
    OptionalValidator vszlStag17Validator(Person person, std::vector<ValidationObject> value, StajId stajId);
    // The basis is supplied by the caller and may be empty; the factory does not derive it from
    // the value.
    OptionalValidator notZeroMonthOrDaysValidator(Person person, const ValidationObject& value,
                                                  std::optional<staj::VlForDnpType> basis, StajId stajId);
    // The entry is read during the call to find its tu block and that block's basis type. An entry
    // without a tu block is accepted and gives a false flag and an empty basis type.
    OptionalValidator coefficientGroundValidator(Person person, const ValidationObject& value,
                                                 const model::Efs1ExperienceInfo& entry, StajId stajId);
    OptionalValidator efs_vszl_vs_1_1_Validator(Person person, const ValidationObject& value, StajId stajId);
    // Puts the value first, as the numbered rules do, although it belongs to the generic group.
    OptionalValidator hoursLess8760Validator(const ValidationObject& value, Person person, bool extended,
                                             StajId stajId);
    // The basis comes first here and may be empty. out is a reference that the factory passes on
    // without testing it.
    OptionalValidator periodInHoursWithOutAndGroundIsType(std::optional<staj::GroundIsType> basis, Person person,
                                                          document::Ref<document::Out> out,
                                                          const ValidationObject& value, bool extended, StajId stajId);
    // Follows the list contract of vszlStag15Validator: nothing for an empty list, an exception
    // for a missing id otherwise.
    OptionalValidator efs1VszlStag23Validator(Person person, std::vector<ValidationObject> value, StajId stajId);
};

}  // namespace validation::core::validators::factory
