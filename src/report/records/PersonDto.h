/*
 * Ties a person's identity to the sections reported for them and to flags and counts about those
 * sections. There is at most one szvtd, but szvstajs and szpgoses are lists, each of which can be
 * absent or empty.
 */
#pragma once

#include "values/Record.h"
#include "values/DateTime.h"
#include "report/records/SzpGosDto.h"
#include "report/records/SzvStajDto.h"
#include "report/records/SzvTdDto.h"

namespace mirt::report::records {

// One insured person ("ЗЛ") with its sections. A new person has the three
// *Exists flags false and the four validity flags true; id comes from the store.
#define MIRT_PERSON_DTO_FIELDS(F)                                \
    F(std::optional<std::int64_t>, id)                           \
    F(std::optional<std::string>, personSurname)                 \
    F(std::optional<std::string>, personName)                    \
    F(std::optional<std::string>, personMiddlename)              \
    F(std::optional<mirt::values::LocalDate>, birthDate)         \
    F(std::optional<std::string>, personSnils)                   \
    F(std::optional<std::string>, personInn)                     \
    F(std::optional<std::string>, personStatus)                  \
    F(std::optional<std::string>, personCitizenship)             \
    F(std::optional<records::SzvTdDto>, szvtd)                   \
    F(std::optional<std::vector<records::SzvStajDto>>, szvstajs) \
    F(std::optional<std::vector<records::SzpGosDto>>, szpgoses)  \
    F(std::optional<std::int32_t>, position)                     \
    F(std::optional<mirt::values::LocalDate>, ilsRecordDate)     \
    F(std::optional<bool>, isGosExists, false)                   \
    F(std::optional<bool>, isStajExists, false)                  \
    F(std::optional<bool>, isTdExists, false)                    \
    F(std::optional<bool>, isExperienceInfoExist)                \
    F(std::optional<bool>, isGosValid, true)                     \
    F(std::optional<bool>, isStajValid, true)                    \
    F(std::optional<bool>, isTdValid, true)                      \
    F(std::optional<std::int32_t>, numberTdValidSections)        \
    F(std::optional<std::int32_t>, numberStajValidSections)      \
    F(std::optional<std::int32_t>, numberSzpgosValidSections)    \
    F(std::optional<bool>, isValid, true)

// A third argument in the field list is the member's initial value. Entries without one start
// absent, including isExperienceInfoExist, which stands between flags that do have one.
struct PersonDto {
    // The flags are plain fields that do not watch the sections: assigning szvtd leaves isTdExists
    // false until the caller sets it. The default of true likewise means that no check has yet
    // lowered the flag, and isValid does not turn false when isTdValid does.
    MIRT_PERSON_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(PersonDto)
};

}  // namespace mirt::report::records
