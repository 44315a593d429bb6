/*
 * Declares the methods that build the validators of one report subsection, one method per rule
 * except 1.22, which has two. A caller passes the object or list to check, the person concerned
 * and, for most rules, the id of the subsection, and gets back an OptionalValidator, so it has to
 * allow for an empty result. The class declares no fields of its own and inherits its constructors
 * from ValidationFactory.
 */
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "validation/core/document/efs1/structure/Efs1Model.h"
#include "validation/core/validators/ValidationFactory.h"
#include "validation/core/validators/helpers/UtilsValidator.h"
#include "validation/core/validators/validator/efs/szpgos/Efs_szpGos_1_13_Validator.h"

namespace validation::core::validators::factory {

// Rules of the public-service pay subsection (СЗПГос), "ВС.ЕФС-СЗПГос.1.1" to "1.24".
class EfsSzpGosValidationFactory final : public ValidationFactory {
public:
    using Person = UtilsValidator::Person;
    using SzpGosId = std::optional<std::int64_t>;
    using Objects = std::vector<ValidationObject>;
    using Efs1Ref = document::Ref<document::efs1::structure::Efs1>;

    using ValidationFactory::ValidationFactory;

    // The 95 "КодПоОКВЭД" of rule 1.22, from "85" to "93.29.9".
    static std::span<const std::string_view> okvedCodes();

    // The id is an optional, so a missing id stays distinct from an id of 0. Person is taken by
    // value, so a caller that no longer needs it can move it in.
    OptionalValidator efs_szpGos_1_1_Validator(const ValidationObject& block, Person person, SzpGosId szpgosId);
    OptionalValidator efs_szpGos_1_2_Validator(const ValidationObject& block, Person person, SzpGosId szpgosId);
    // Takes the whole list of entries by value together with the subsection they belong to, where
    // the neighbouring rules take one object by reference.
    OptionalValidator efs_szpGos_1_3_Validator(Objects entries,
                                               document::Ref<document::efs1::structure::SZPGos> szpGos, Person person,
                                               SzpGosId szpgosId);
    // Rules 1.4 to 1.7 expect the souz object, while 1.8 to 1.10 expect the block. Both are a
    // ValidationObject, so the compiler does not notice when the wrong one is passed.
    OptionalValidator efs_szpGos_1_4_Validator(const ValidationObject& souz, Person person, SzpGosId szpgosId);
    OptionalValidator efs_szpGos_1_5_Validator(const ValidationObject& souz, Person person, SzpGosId szpgosId);
    OptionalValidator efs_szpGos_1_6_Validator(const ValidationObject& souz, Person person, SzpGosId szpgosId);
    OptionalValidator efs_szpGos_1_7_Validator(const ValidationObject& souz, Person person, SzpGosId szpgosId);
    OptionalValidator efs_szpGos_1_8_Validator(const ValidationObject& block, Person person, SzpGosId szpgosId);
    OptionalValidator efs_szpGos_1_9_Validator(const ValidationObject& block, Person person, SzpGosId szpgosId);
    OptionalValidator efs_szpGos_1_10_Validator(const ValidationObject& block, Person person, SzpGosId szpgosId);
    OptionalValidator efs_szpGos_1_11_Validator(const ValidationObject& qualification, Person person,
                                                SzpGosId szpgosId);
    // Takes no subsection id, as do 1.14, 1.15, 1.19 and both forms of 1.22.
    OptionalValidator efs_szpGos_1_12_Validator(const ValidationObject& qualification, Person person);
    // codeValues: the medical-condition lookup of the dictionary snapshot the report is checked with.
    OptionalValidator efs_szpGos_1_13_Validator(const ValidationObject& block, Person person,
                                                validator::szpgos::SouzCodeValuesPtr codeValues, SzpGosId szpgosId);
    OptionalValidator efs_szpGos_1_14_Validator(const ValidationObject& specialHours, Person person);
    OptionalValidator efs_szpGos_1_15_Validator(const ValidationObject& payLine, Person person);
    OptionalValidator efs_szpGos_1_16_Validator(const ValidationObject& qualification, Person person,
                                                SzpGosId szpgosId);
    OptionalValidator efs_szpGos_1_17_Validator(const ValidationObject& qualification, Person person,
                                                SzpGosId szpgosId);
    OptionalValidator efs_szpGos_1_18_Validator(const ValidationObject& qualification, Person person,
                                                SzpGosId szpgosId);
    OptionalValidator efs_szpGos_1_19_Validator(const ValidationObject& qualification, Person person);
    OptionalValidator efs_szpGos_1_20_Validator(const ValidationObject& entry, Person person, SzpGosId szpgosId);
    OptionalValidator efs_szpGos_1_21_Validator(const ValidationObject& qualification, Person person,
                                                SzpGosId szpgosId);
    // Has the same parameters as the method below, so only the name picks the variant and a mix-up
    // still compiles.
    OptionalValidator efs_szpGos_1_22_2022_09_22_Validator(Objects blocks, Efs1Ref efs1, Person person);
    OptionalValidator efs_szpGos_1_22_Validator(Objects blocks, Efs1Ref efs1, Person person);
    OptionalValidator efs_szpGos_1_23_Validator(const ValidationObject& block, Person person, SzpGosId szpgosId);
    // The filling date may be absent, and the signature lets a caller pass that on as an empty
    // optional instead of inventing a date.
    OptionalValidator efs_szpGos_1_24_Validator(const ValidationObject& block, Person person,
                                                std::optional<common::time::LocalDate> fillingDate,
                                                SzpGosId szpgosId);
};

}  // namespace validation::core::validators::factory
