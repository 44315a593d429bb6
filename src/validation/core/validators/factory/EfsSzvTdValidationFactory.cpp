/*
 * Pairs each EFS_SZV_TD rule code with the validator class that checks it and with the data that
 * class needs. Every method takes the same path: getValidationInfo is asked for the info of one
 * code constant, then make builds the validator from that info and the arguments and hands it back
 * as an OptionalValidator. The bodies contain no branches and do not look into the event, the
 * dates or the person, so absent values travel on to the validator. Some rules have a class of
 * their own under efs::szvtd, while others share general classes such as TypeEventValidator and
 * differ by code and arguments.
 */
#include "validation/core/validators/factory/EfsSzvTdValidationFactory.h"

#include "rulegen/RuleTable.h"
#include "validation/core/validators/validator/TdEventValidators.h"
#include "validation/core/validators/validator/TextValidators.h"
#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_10_Validator.h"
#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_11_Validator.h"
#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_12_Validator.h"
#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_15_Validator.h"
#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_1_Validator.h"
#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_23_Validator.h"
#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_24_Validator.h"
#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_25_Validator.h"
#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_26_Validator.h"
#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_27_Validator.h"
#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_28_Validator.h"
#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_29_Validator.h"
#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_2_Validator.h"
#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_3_Validator.h"
#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_4_Validator.h"
#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_5_Validator.h"
#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_6_Validator.h"

namespace validation::core::validators::factory {

using namespace validator;
using T = infos::EfsSzvTdValidationInfos;
using document::szvtd::InformationTdType;
namespace td = validator::efs::szvtd;

// The event comes in by const reference and is passed on unchanged, while the person is taken by
// value so that a caller may move one in and it can be moved on to make. An id of std::nullopt is
// accepted and forwarded without a test.
OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_1_Validator(const ValidationObject& event, Person person,
                                                                    WorkActivityId id) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_1);
    // The info is given up here by the move, so nothing may read it after this statement; each
    // call of the method asks for a new one.
    return make<td::Efs_szvTd_1_1_Validator>(std::move(info), true, event, std::move(person), id);
}

// Rules 1.1 to 1.6 share one signature and one argument list and differ in just two places, the
// code constant and the validator class. The compiler cannot notice a constant paired with another
// rule's class, so both must be changed together when a method is copied.
OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_2_Validator(const ValidationObject& event, Person person,
                                                                    WorkActivityId id) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_2);
    return make<td::Efs_szvTd_1_2_Validator>(std::move(info), true, event, std::move(person), id);
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_3_Validator(const ValidationObject& event, Person person,
                                                                    WorkActivityId id) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_3);
    return make<td::Efs_szvTd_1_3_Validator>(std::move(info), true, event, std::move(person), id);
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_4_Validator(const ValidationObject& event, Person person,
                                                                    WorkActivityId id) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_4);
    return make<td::Efs_szvTd_1_4_Validator>(std::move(info), true, event, std::move(person), id);
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_5_Validator(const ValidationObject& event, Person person,
                                                                    WorkActivityId id) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_5);
    return make<td::Efs_szvTd_1_5_Validator>(std::move(info), true, event, std::move(person), id);
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_6_Validator(const ValidationObject& event, Person person,
                                                                    WorkActivityId id) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_6);
    return make<td::Efs_szvTd_1_6_Validator>(std::move(info), true, event, std::move(person), id);
}

// No reference date is passed, unlike in rule 1.8, so whatever the date is compared with has to
// come from the validator itself. There is no work activity id either: the person is the one piece
// of context handed over.
OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_7_Validator(const ValidationObject& date, Person person) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_7);
    return make<DateAfterNowValidator>(std::move(info), true, date, std::move(person));
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_8_Validator(const ValidationObject& date,
                                                                     std::optional<LocalDate> fillingDate,
                                                                     Person person) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_8);
    // The order of the two dates carries the meaning: the checked date goes first and the filling
    // date second. The filling date is forwarded even when it is empty. The last argument is the
    // slot for the work activity id, which this method does not receive, hence std::nullopt; rule
    // 1.13 fills the same slot.
    return make<FirstDateBeforeSecondDateValidator>(std::move(info), true, date, fillingDate, std::move(person), std::nullopt);
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_9_Validator(const ValidationObject& event, Person person,
                                                                     WorkActivityId id) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_9);
    // The event kind is what makes this general class serve rule 1.9. Rule 1.20 builds the same
    // class with DISMISSAL in place of RENAMING, so a change to TypeEventValidator reaches both
    // rules.
    return make<TypeEventValidator>(std::move(info), true, event, InformationTdType(InformationTdType::RENAMING),
                                    std::move(person), id);
}

// Works on a map of person data instead of one event, which is why neither a person nor a work
// activity id is among the arguments.
OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_10_Validator(
    const document::batch::PositionPersonDataMap& metadataPositionSnilsMap) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_10);
    return make<td::Efs_szvTd_1_10_Validator>(std::move(info), true, metadataPositionSnilsMap);
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_11_Validator(const ValidationObject& event, Person person,
                                                                     WorkActivityId id) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_11);
    return make<td::Efs_szvTd_1_11_Validator>(std::move(info), true, event, std::move(person), id);
}

// The checked object is the person's szvTd value as a whole, not a single event, so there is no
// work activity id to pass on.
OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_12_Validator(const ValidationObject& szvTd, Person person) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_12);
    return make<td::Efs_szvTd_1_12_Validator>(std::move(info), true, szvTd, std::move(person));
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_13_Validator(const ValidationObject& basisDate,
                                                                      std::optional<LocalDate> fillingDate,
                                                                      Person person, WorkActivityId id) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_13);
    // Same class and date order as rule 1.8, but with the checked date taken from the basis and
    // with the id passed, so that the validator is told which work activity the date belongs to.
    return make<FirstDateBeforeSecondDateValidator>(std::move(info), true, basisDate, fillingDate, std::move(person), id);
}

// Uses a general class that receives just the value and the person. Nothing in the call ties it to
// a kind of value, so the caller decides what is checked by what it passes.
OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_14_Validator(const ValidationObject& value, Person person) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_14);
    return make<NumberConsistsZeroValidator>(std::move(info), true, value, std::move(person));
}

// The SNILS is the validated object and the INN accompanies it as plain data. The INN may be
// std::nullopt, and that case is left to the validator, since it is moved on here without a test.
OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_15_Validator(const ValidationObject& snils, Person person,
                                                                      std::optional<std::string> inn) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_15);
    return make<td::Efs_szvTd_1_15_Validator>(std::move(info), true, snils, std::move(person), std::move(inn));
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_17_Validator(const ValidationObject& event, Person person,
                                                                      WorkActivityId id) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_17);
    // The whole event is handed over, not a single text, so the choice of the fields to look at
    // lies with WhitespacesValidator.
    return make<WhitespacesValidator>(std::move(info), true, event, std::move(person), id);
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_19_Validator(const ValidationObject& event, Person person,
                                                                      WorkActivityId id) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_19);
    // One validator covers both kinds, so the rule needs a list where rules 1.9 and 1.20 pass a
    // single kind. Another kind of event can be brought under the rule by extending this list; the
    // vector is local and is moved into make below.
    std::vector<InformationTdType> kinds{InformationTdType::SUSPENSION, InformationTdType::RENEWAL};
    return make<EventDateNameNotBeforeValidator>(std::move(info), true, event, std::move(kinds), std::move(person), id);
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_20_Validator(const ValidationObject& event, Person person,
                                                                      WorkActivityId id) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_20);
    // Counterpart of rule 1.9: DISMISSAL replaces RENAMING and the code differs, while the
    // remaining arguments are the same.
    return make<TypeEventValidator>(std::move(info), true, event, InformationTdType(InformationTdType::DISMISSAL),
                                    std::move(person), id);
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_21_Validator(
    const ValidationObject& date, document::Ref<document::szvtd::SpecialDate> birthDate, Person person,
    WorkActivityId id) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_21);
    // The birth date travels as a Ref to a SpecialDate and not as a LocalDate, unlike the filling
    // date of rules 1.8 and 1.13. It is not dereferenced here, so a null Ref would reach the
    // validator as it is.
    return make<DateAfterBirthDateValidator>(std::move(info), true, date, std::move(birthDate), std::move(person), id);
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_22_Validator(
    const ValidationObject& basisDate, document::Ref<document::szvtd::SpecialDate> birthDate, Person person,
    WorkActivityId id) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_22);
    // Differs from rule 1.21 in the code and in the date being checked, here that of the basis.
    // Both dates go in as a ValidationObject, so swapping them between the two rules would still
    // compile.
    return make<DateAfterBirthDateValidator>(std::move(info), true, basisDate, std::move(birthDate), std::move(person), id);
}

// Checks the statements of one person together, so the context is the person alone and no work
// activity id is given.
OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_23_Validator(const ValidationObject& statements,
                                                                      Person person) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_23);
    return make<td::Efs_szvTd_1_23_Validator>(std::move(info), true, statements, std::move(person));
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_24_Validator(const ValidationObject& event, Person person,
                                                                     WorkActivityId id) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_24);
    return make<td::Efs_szvTd_1_24_Validator>(std::move(info), true, event, std::move(person), id);
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_25_Validator(const ValidationObject& event, Person person,
                                                                     WorkActivityId id) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_25);
    return make<td::Efs_szvTd_1_25_Validator>(std::move(info), true, event, std::move(person), id);
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_26_Validator(
    const ValidationObject& event, Person person, document::Ref<document::efs1::structure::Efs1> efs1,
    WorkActivityId id) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_26);
    // The report is passed next to the event so that the check can draw on data outside the event.
    // It stands before the id, which breaks the usual sequence of event, person and id; keep this
    // order when changing the call.
    return make<td::Efs_szvTd_1_26_Validator>(std::move(info), true, event, std::move(person), std::move(efs1), id);
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_27_Validator(const ValidationObject& event, Person person,
                                                                     WorkActivityId id) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_27);
    return make<td::Efs_szvTd_1_27_Validator>(std::move(info), true, event, std::move(person), id);
}

// Takes one text and not the event, though the id is still passed to tell the validator which work
// activity the text belongs to. A caller with several texts would need a validator for each.
OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_28_Validator(const ValidationObject& text, Person person,
                                                                      WorkActivityId id) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_28);
    return make<td::Efs_szvTd_1_28_Validator>(std::move(info), true, text, std::move(person), id);
}

OptionalValidator EfsSzvTdValidationFactory::efs_szvTd_1_29_Validator(const ValidationObject& event, Person person,
                                                                     WorkActivityId id) {
    auto info = getValidationInfo(T::EFS_SZV_TD_1_29);
    // Follows the same form as rule 1.1: the code constant and the class named here must carry the
    // same rule number.
    return make<td::Efs_szvTd_1_29_Validator>(std::move(info), true, event, std::move(person), id);
}

}  // namespace validation::core::validators::factory
