/*
 * Holds employment events as plain aggregates: a WorkActivityBlock leads to an added event, with
 * its dismissal grounds and bases, or to a cancelled one. Optional fields keep "not given" apart
 * from an empty text or false. The structs check nothing themselves, so code reading them tests
 * for presence first.
 */
#pragma once

// Employment events of a person (СЗВ-ТД) in the validation model.

#include <cstdint>

#include "values/DateTime.h"
#include "model/ModelTypes.h"
#include "model/SzvTdCodes.h"

namespace mirt::model {

using values::LocalDate;

struct GroundsDismissal {
    std::optional<std::string> groundsDismissalType;
    std::optional<std::string> regulatoryDocument;
    std::optional<std::string> section;
    std::optional<std::string> part;
    std::optional<std::string> point;
    std::optional<std::string> subPoint;
    std::optional<std::string> paragraph;
};

struct Basis {
    std::optional<std::string> name;
    std::optional<LocalDate> date;
    std::optional<std::string> number;
    std::optional<std::string> series;
};

struct AddedEvent {
    std::optional<std::string> additionalInformationOfEvent;
    std::optional<std::string> position;
    std::optional<std::string> structuralDivisions;
    std::optional<std::string> viewOfAssignedWork;
    std::optional<std::string> codeVF;
    std::optional<std::string> codeVFByOKZ;
    Ref<GroundsDismissal> groundsDismissal;
    std::optional<std::string> reasonDismissal;
    std::optional<LocalDate> dateAt;
    std::optional<LocalDate> dateTo;
    RefList<Basis> basises;
    std::optional<std::string> uuid;
    std::optional<LocalDate> eventDate;
    std::optional<InformationTdType> informationTdType;
    std::optional<WorkOnFarNorthType> workOnFarNorthType;
    // Has three states: testing the optional only tells whether it was given, so a stored false
    // still passes `if (isPartTimeOfEmployee)`.
    std::optional<bool> isPartTimeOfEmployee;
    std::optional<std::string> regNumber1;
    std::optional<std::string> regNumber2;
    // Not optional: an empty vector cannot tell an absent list from one without entries.
    std::vector<std::string> codesVf;
};

struct CancelledEvent {
    std::optional<LocalDate> cancelledDate;
    // From here the fields repeat those of AddedEvent in name and type; with no common base, a
    // change to one struct does not reach the other.
    std::optional<std::string> uuid;
    std::optional<LocalDate> eventDate;
    std::optional<InformationTdType> informationTdType;
    std::optional<WorkOnFarNorthType> workOnFarNorthType;
    std::optional<bool> isPartTimeOfEmployee;
};

// One event element; at most one of the two events is present.
struct WorkActivityBlock {
    // Stays 0 until set, so an unset id looks like a real 0.
    std::int64_t id = 0;  // required (requireId)
    Ref<AddedEvent> addedEvent;
    Ref<CancelledEvent> cancelledEvent;
};

// Birth date; day, month and year are never filled.
struct SpecialDate {
    std::optional<LocalDate> fullBirthDate;
    std::optional<std::int32_t> day;
    std::optional<std::int32_t> month;
    std::optional<std::int32_t> year;
};

}  // namespace mirt::model
