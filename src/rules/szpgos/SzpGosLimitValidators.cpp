/*
 * Checks the number on one line against a limit picked by the line's code. The hours rule finds
 * its limit in TYPE_CONDITIONS, the pay rule through the position of the code's list in MAXIMUMS.
 * They treat gaps differently: an hours code without a range, or a missing count, is an error,
 * while an unlisted pay code or a missing amount gives no result.
 */
#include "rules/szpgos/SzpGosLimitValidators.h"

#include <algorithm>

namespace mirt::rules::szpgos {

namespace {

using model::SpecialWorkingHoursTypeEfs;

framework::ValidationResults plainError(const framework::ValidationObject& vo, const framework::ValidationInfo& info,
                                        const Person& person) {
    return framework::UtilsValidator::getValidationResultWithPersonEx(vo, info, std::nullopt, person);
}

bool holds(const Efs_szpGos_1_15_Validator::CodeList& list, std::string_view code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

// Rows are found by code, so their order is free. A code that has no row here is reported as an
// error by validate(), so a new code needs its row.
const std::array<Efs_szpGos_1_14_Validator::Range, 7> Efs_szpGos_1_14_Validator::TYPE_CONDITIONS{{
    {SpecialWorkingHoursTypeEfs::SRPR, 44},
    {SpecialWorkingHoursTypeEfs::SRDR, 22},
    {SpecialWorkingHoursTypeEfs::VPDN, 120},
    {SpecialWorkingHoursTypeEfs::VPDS, 120},
    {SpecialWorkingHoursTypeEfs::KCHNV, 150},
    {SpecialWorkingHoursTypeEfs::KCHDD, 255},
    {SpecialWorkingHoursTypeEfs::KCHDC, 496},
}};

framework::ValidationResults Efs_szpGos_1_14_Validator::validate() {
    const auto* line = modelOf<model::SpecialWorkingHoursEfs>(validationObject_);
    if (!line || !line->specialWorkingHoursType) return {};
    const auto code = *line->specialWorkingHoursType;
    // NONE has no row in the table; without this exit it would be reported as an error.
    if (code == SpecialWorkingHoursTypeEfs::NONE) return {};
    const auto range =
        std::find_if(TYPE_CONDITIONS.begin(), TYPE_CONDITIONS.end(), [&](const Range& r) { return r.code == code; });
    const auto& count = line->specialHoursCount;
    // The end() test must come first, since range->max may be read only for a row that was found.
    // Both bounds are included: for SRDR 0 and 22 pass, while 22.5 fails.
    if (range != TYPE_CONDITIONS.end() && count && count->signum() >= 0 && *count <= Decimal::of(range->max))
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return plainError(validationObject_, info_, person_);
}

const Efs_szpGos_1_15_Validator::CodeList& Efs_szpGos_1_15_Validator::firstList() {
    // Built once on the first call and shared afterwards, so the addresses that validate()
    // collects stay valid. The same holds for the other five lists.
    static const CodeList list{"ОВ-01", "ОВ-02", "ОВ-03", "ОВ-04", "КВ-23", "СЗ-03", "ПВ-01"};
    return list;
}

const Efs_szpGos_1_15_Validator::CodeList& Efs_szpGos_1_15_Validator::secondList() {
    static const CodeList list{"КВ-01", "КВ-02", "КВ-03", "КВ-04", "КВ-09", "КВ-10", "КВ-11", "КВ-12", "КВ-13",
                               "КВ-14", "КВ-15", "КВ-16", "КВ-17", "КВ-18", "КВ-19", "КВ-20", "КВ-21", "КВ-22",
                               "СВ-01", "СВ-02", "СВ-03", "СВ-04", "СВ-05", "СВ-06", "СВ-07", "СВ-08", "СВ-09",
                               "СВ-10", "СВ-11", "СВ-12", "СВ-13", "СВ-14", "СВ-15"};
    return list;
}

const Efs_szpGos_1_15_Validator::CodeList& Efs_szpGos_1_15_Validator::thirdList() {
    // No code stands in two lists. If one did, validate() would apply the maximum of the earlier
    // list.
    static const CodeList list{"КВ-05", "КВ-06", "КВ-07", "КВ-08"};
    return list;
}

const Efs_szpGos_1_15_Validator::CodeList& Efs_szpGos_1_15_Validator::fourthdList() {
    static const CodeList list{"СВ-16", "СВ-17", "СВ-18", "СЗ-01", "РВ-01", "РВ-02",
                               "РВ-03", "РВ-04", "РВ-05", "ПВ-02", "ПВ-03"};
    return list;
}

const Efs_szpGos_1_15_Validator::CodeList& Efs_szpGos_1_15_Validator::fifthList() {
    static const CodeList list{"СЗ-02", "СЗ-04"};
    return list;
}

const Efs_szpGos_1_15_Validator::CodeList& Efs_szpGos_1_15_Validator::sixthList() {
    static const CodeList list{"ИВ-01"};
    return list;
}

Efs_szpGos_1_15_Validator::CodeList Efs_szpGos_1_15_Validator::getCombinedList() {
    CodeList out;
    // The copied elements are views of string literals, so the returned list does not depend on
    // the shared ones.
    for (const CodeList* list : {&firstList(), &secondList(), &thirdList(), &fourthdList(), &fifthList(), &sixthList()})
        out.insert(out.end(), list->begin(), list->end());
    return out;
}

framework::ValidationResults Efs_szpGos_1_15_Validator::validate() {
    const auto* line = modelOf<model::PersonSalaryInfoEfs>(validationObject_);
    if (!line || !line->paymentCode) return {};
    // The order here must match MAXIMUMS, as the index links the two: "КВ-05" is found at index 2
    // and gets 500000, "СЗ-02" at index 4 and gets 2000000.
    const std::array<const CodeList*, 6> lists{&firstList(),   &secondList(), &thirdList(),
                                               &fourthdList(), &fifthList(),  &sixthList()};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (!holds(*lists[i], *line->paymentCode)) continue;
        // The schema gives every pay line its amount; without one nothing is judged.
        if (!line->paymentAmount) return {};
        // The maximum itself passes: for "КВ-05" 500000 is accepted and 500000.01 is not.
        if (*line->paymentAmount <= Decimal::of(MAXIMUMS[i]))
            return framework::UtilsValidator::getCorrectValidationResult(info_);
        return plainError(validationObject_, info_, person_);
    }
    return {};
}

}  // namespace mirt::rules::szpgos
