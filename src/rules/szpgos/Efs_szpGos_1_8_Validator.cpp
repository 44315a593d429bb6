/*
 * Searches a block for two entries that agree in every compared part. Entries without pairs are
 * filtered out first, the rest are compared two by two, and the first repeat turns the whole block
 * into a section error. If fewer than two entries remain, before or after the filter, there is no
 * result.
 */
#include "rules/szpgos/Efs_szpGos_1_8_Validator.h"

namespace mirt::rules::szpgos {

namespace {

// Both absent, or both present and equal by `same`.
template <class T, class Same>
bool bothAbsentOr(const model::Ref<T>& a, const model::Ref<T>& b, Same same) {
    if (!a || !b) return !a && !b;
    return same(*a, *b);
}

// Present in both and equal by value (1.5 equals 1.500).
bool sameAmount(const std::optional<Decimal>& a, const std::optional<Decimal>& b) {
    // Two absent amounts do not count as equal here, unlike two absent objects in bothAbsentOr.
    return a && b && a->compareTo(*b) == 0;
}

bool sameSouzList(const model::RefList<model::SouzEfs>& a, const model::RefList<model::SouzEfs>& b) {
    if (!a || !b) return !a && !b;
    if (a->size() != b->size()) return false;
    // Pairs are compared position by position, so the same pairs in another order make a different
    // list.
    for (std::size_t i = 0; i < a->size(); ++i)
        if (!bothAbsentOr((*a)[i], (*b)[i], [](const auto& x, const auto& y) { return x == y; })) return false;
    return true;
}

}  // namespace

Efs_szpGos_1_8_Validator::Entries Efs_szpGos_1_8_Validator::getFilterUzzpList(const Entries& uzzpList) {
    Entries out;
    for (const auto& entry : uzzpList)
        if (entry && entry->souzList && !entry->souzList->empty()) out.push_back(entry);
    return out;
}

bool Efs_szpGos_1_8_Validator::equalQualification(const model::Ref<model::QualificationEfs>& a,
                                                  const model::Ref<model::QualificationEfs>& b) {
    // This also settles the case of both being absent. Separate objects go on to the field
    // comparison, where an amount missing on either side makes them differ.
    if (a == b) return true;
    if (!a || !b) return false;
    return a->kuCode == b->kuCode && a->qualificationLevel == b->qualificationLevel &&
           sameAmount(a->shatEd, b->shatEd) && sameAmount(a->sizeFCH, b->sizeFCH);
}

bool Efs_szpGos_1_8_Validator::duplicates(const model::UzzpEfs& a, const model::UzzpEfs& b) {
    return bothAbsentOr(a.structuralUnit, b.structuralUnit, [](const auto& x, const auto& y) { return x == y; }) &&
           bothAbsentOr(a.uzzpPeriod, b.uzzpPeriod, [](const auto& x, const auto& y) { return x == y; }) &&
           a.positionCode == b.positionCode && sameSouzList(a.souzList, b.souzList) &&
           bothAbsentOr(a.contract, b.contract, [](const auto& x, const auto& y) { return x == y; }) &&
           a.rabNeVklRaschChisl == b.rabNeVklRaschChisl && equalQualification(a.qualification, b.qualification);
}

bool Efs_szpGos_1_8_Validator::containsUniqueUzzpEntries(const Entries& filtered) {
    // Starting j after i tests each pair once and never an entry with itself: 4 entries take at
    // most 6 comparisons.
    for (std::size_t i = 0; i < filtered.size(); ++i)
        for (std::size_t j = i + 1; j < filtered.size(); ++j)
            if (duplicates(*filtered[i], *filtered[j])) return false;
    return true;
}

framework::ValidationResults Efs_szpGos_1_8_Validator::validate() {
    const auto* block = modelOf<model::SZPGos>(validationObject_);
    if (!block || !block->uzzpList || block->uzzpList->size() < 2) return {};
    const auto filtered = getFilterUzzpList(*block->uzzpList);
    // The count is tested again because the filter may shrink the list: of three entries with only
    // one holding pairs, nothing is left to compare.
    if (filtered.size() < 2) return {};
    if (containsUniqueUzzpEntries(filtered))
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return gosSection(validationObject_, info_, person_, szpgosId_);
}

}  // namespace mirt::rules::szpgos
