/*
 * Declares one creation method for each supported rule of the СЗВ-ТД subsection, so that callers
 * ask for a rule by its number and need not know which validator class stands behind it. The first
 * argument is the data under check; the person, the work activity id and further data follow as
 * context. A call creates a validator and does not run it: the caller keeps the returned
 * OptionalValidator and has it validated later.
 */
#pragma once

#include "validation/core/document/batch/Efs1PersonData.h"
#include "validation/core/document/efs1/structure/Efs1Model.h"
#include "validation/core/validators/BasicValidators.h"
#include "validation/core/validators/ValidationFactory.h"

namespace validation::core::validators::factory {

using common::time::LocalDate;
using WorkActivityId = std::optional<std::int64_t>;

// Rules of subsection 1.1 (СЗВ-ТД): the labour events of a person, the person's INN and SNILS as
// they bear on it, and the uniqueness of event UUIDs over the report.
class EfsSzvTdValidationFactory final : public ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;

    // Rules that look at one event share this form. The id is optional, so an event without one
    // can still be checked by passing std::nullopt.
    OptionalValidator efs_szvTd_1_1_Validator(const ValidationObject& event, Person person, WorkActivityId id);
    OptionalValidator efs_szvTd_1_2_Validator(const ValidationObject& event, Person person, WorkActivityId id);
    OptionalValidator efs_szvTd_1_3_Validator(const ValidationObject& event, Person person, WorkActivityId id);
    OptionalValidator efs_szvTd_1_4_Validator(const ValidationObject& event, Person person, WorkActivityId id);
    OptionalValidator efs_szvTd_1_5_Validator(const ValidationObject& event, Person person, WorkActivityId id);
    OptionalValidator efs_szvTd_1_6_Validator(const ValidationObject& event, Person person, WorkActivityId id);
    OptionalValidator efs_szvTd_1_7_Validator(const ValidationObject& date, Person person);
    // Both dates matter here, yet just the first is the object under check; the filling date is
    // the bound and may be absent.
    OptionalValidator efs_szvTd_1_8_Validator(const ValidationObject& date, std::optional<LocalDate> fillingDate,
                                              Person person);
    OptionalValidator efs_szvTd_1_9_Validator(const ValidationObject& event, Person person, WorkActivityId id);
    // Needs one call for the whole map, not one per person or event as the neighbouring rules do.
    OptionalValidator efs_szvTd_1_10_Validator(const document::batch::PositionPersonDataMap& metadataPositionSnilsMap);
    OptionalValidator efs_szvTd_1_11_Validator(const ValidationObject& event, Person person, WorkActivityId id);
    OptionalValidator efs_szvTd_1_12_Validator(const ValidationObject& szvTd, Person person);
    OptionalValidator efs_szvTd_1_13_Validator(const ValidationObject& basisDate, std::optional<LocalDate> fillingDate,
                                               Person person, WorkActivityId id);
    OptionalValidator efs_szvTd_1_14_Validator(const ValidationObject& value, Person person);
    // The INN is optional, so a person without one can be passed with std::nullopt.
    OptionalValidator efs_szvTd_1_15_Validator(const ValidationObject& snils, Person person,
                                               std::optional<std::string> inn);
    OptionalValidator efs_szvTd_1_17_Validator(const ValidationObject& event, Person person, WorkActivityId id);
    OptionalValidator efs_szvTd_1_19_Validator(const ValidationObject& event, Person person, WorkActivityId id);
    OptionalValidator efs_szvTd_1_20_Validator(const ValidationObject& event, Person person, WorkActivityId id);
    // Rules 1.21 and 1.22 take the same types in the same order. The caller must therefore take
    // care to give the event's date here and the date of the basis to rule 1.22.
    OptionalValidator efs_szvTd_1_21_Validator(const ValidationObject& date,
                                               document::Ref<document::szvtd::SpecialDate> birthDate, Person person,
                                               WorkActivityId id);
    OptionalValidator efs_szvTd_1_22_Validator(const ValidationObject& basisDate,
                                               document::Ref<document::szvtd::SpecialDate> birthDate, Person person,
                                               WorkActivityId id);
    OptionalValidator efs_szvTd_1_23_Validator(const ValidationObject& statements, Person person);
    OptionalValidator efs_szvTd_1_24_Validator(const ValidationObject& event, Person person, WorkActivityId id);
    OptionalValidator efs_szvTd_1_25_Validator(const ValidationObject& event, Person person, WorkActivityId id);
    // The one rule here that is given the Efs1 report itself, as a shared Ref next to the event.
    OptionalValidator efs_szvTd_1_26_Validator(const ValidationObject& event, Person person,
                                               document::Ref<document::efs1::structure::Efs1> efs1, WorkActivityId id);
    OptionalValidator efs_szvTd_1_27_Validator(const ValidationObject& event, Person person, WorkActivityId id);
    // Expects a single text as the object under check, not the event that contains it.
    OptionalValidator efs_szvTd_1_28_Validator(const ValidationObject& text, Person person, WorkActivityId id);
    OptionalValidator efs_szvTd_1_29_Validator(const ValidationObject& event, Person person, WorkActivityId id);
};

}  // namespace validation::core::validators::factory
