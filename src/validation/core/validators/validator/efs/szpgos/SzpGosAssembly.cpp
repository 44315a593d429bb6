// The rules of one person's public-service pay blocks.

#include "validation/core/validators/factory/AssemblySupport.h"

namespace validation::core::validators::factory {

// Builds the values on the first call and returns the same shared object afterwards. The lock
// covers both the test and the assignment, so concurrent callers cannot build them twice.
validator::szpgos::SouzCodeValuesPtr Efs1Common::souzCodeValues() {
    std::lock_guard guard(souzCodeValuesLock_);
    // Without dictionaries an empty set is stored, and since it is not null, later calls return it
    // instead of trying again.
    if (!souzCodeValues_)
        souzCodeValues_ = dictionaries_ ? souzCodeValuesCache_.initOrUpdateCache(*dictionaries_)
                                           : std::make_shared<const validator::szpgos::SouzCodeValues>();
    return souzCodeValues_;
}

// Walks blocks, entries and their parts, creating rules for each level, and returns the block
// objects grouped by block id. The person must have szpGosList set, as it is dereferenced at once.
// The rules go to list, except that the older formats put the activity code rule into reportList.
SzpGosValidationResult Efs1Common::addSzpGosValidators(const PersonInfoEfsPtr& person,
                                                       const metaImpl::ZlEfsMetaImpl& personView,
                                                       const structure::Efs1& efs1, const Ref<structure::Efs1>& efs1Ref,
                                                       RuleList& list, RuleList& reportList) {
    auto& f = *factories_;
    auto& gos = f.szpGos;
    // Fetched once before the loop, so the blocks share one set of values and the lock is taken a
    // single time.
    const auto codeValues = souzCodeValues();
    std::vector<ValidationObject> blockObjects;
    SzpGosValidationResult result;
    std::int32_t p = 0;
    for (const auto& block : *person->szpGosList) {
        // Positions start at 1 and count null blocks too, which keeps each view matched to its
        // place in the list. The counters of the inner loops work the same way.
        ++p;
        const auto blockView = personView.szpGos(p);
        const ValidationObject blockObject{anyOf(block), share(blockView), false};
        // Stored before the null check, so the rules after the loop receive an object for a null
        // block as well, while the per-block rules and the result map do not.
        blockObjects.push_back(blockObject);
        if (!block) continue;
        const std::optional<std::int64_t> id = block->id;
        // Blocks with the same id collect under one key, in list order.
        result.szpgosMapVO[block->id].push_back(blockObject);

        append(list, gos.efs_szpGos_1_1_Validator(blockObject, person, id));
        append(list, gos.efs_szpGos_1_2_Validator(blockObject, person, id));
        append(list, gos.efs_szpGos_1_8_Validator(blockObject, person, id));
        append(list, gos.efs_szpGos_1_9_Validator(blockObject, person, id));
        append(list, gos.efs_szpGos_1_10_Validator(blockObject, person, id));
        append(list, gos.efs_szpGos_1_13_Validator(blockObject, person, codeValues, id));
        append(list, gos.efs_szpGos_1_23_Validator(blockObject, person, id));
        append(list, gos.efs_szpGos_1_24_Validator(blockObject, person, efs1.fillingDate, id));
        // A block without entries ends here and so gets no rule 1_3, which works on the entry
        // objects.
        if (!notNullAndNotEmpty(block->uzzpList)) continue;

        std::vector<ValidationObject> entryObjects;
        std::int32_t q = 0;
        for (const auto& entry : *block->uzzpList) {
            ++q;
            const auto entryView = blockView.uzzp(q);
            const ValidationObject entryObject{anyOf(entry), share(entryView), false};
            // Null entries are kept too, so entryObjects has as many elements as uzzpList.
            entryObjects.push_back(entryObject);
            append(list, gos.efs_szpGos_1_20_Validator(entryObject, person, id));
            // Guards the qualification rules as well: an entry with a qualification but no
            // souzList gets none of them.
            if (entry && notNullAndNotEmpty(entry->souzList)) {
                std::int32_t r = 0;
                for (const auto& souz : *entry->souzList) {
                    ++r;
                    const ValidationObject souzObject{anyOf(souz), entryView.souz(r), false};
                    append(list, gos.efs_szpGos_1_4_Validator(souzObject, person, id));
                    append(list, gos.efs_szpGos_1_5_Validator(souzObject, person, id));
                    append(list, gos.efs_szpGos_1_6_Validator(souzObject, person, id));
                    append(list, gos.efs_szpGos_1_7_Validator(souzObject, person, id));
                }
                // These rules are appended once per entry, after the loop over souzList, however
                // many elements that has.
                if (const auto& qualification = entry->qualification) {
                    const auto qualificationView = entryView.qualification();
                    const ValidationObject qualificationObject{std::any(qualification), share(qualificationView),
                                                               false};
                    append(list, gos.efs_szpGos_1_11_Validator(qualificationObject, person, id));
                    append(list, gos.efs_szpGos_1_12_Validator(qualificationObject, person));
                    append(list, gos.efs_szpGos_1_16_Validator(qualificationObject, person, id));
                    append(list, gos.efs_szpGos_1_17_Validator(qualificationObject, person, id));
                    append(list, gos.efs_szpGos_1_18_Validator(qualificationObject, person, id));
                    append(list, gos.efs_szpGos_1_19_Validator(qualificationObject, person));
                    append(list, gos.efs_szpGos_1_21_Validator(qualificationObject, person, id));
                    if (notNullAndNotEmpty(qualification->specialWorkingHoursList)) {
                        std::int32_t m = 0;
                        // Elements are not tested for null here, so the rule gets an object for
                        // each place in the list.
                        for (const auto& hours : *qualification->specialWorkingHoursList) {
                            ++m;
                            const ValidationObject hoursObject{anyOf(hours), share(qualificationView.swh(m)), false};
                            append(list, gos.efs_szpGos_1_14_Validator(hoursObject, person));
                        }
                    }
                    if (notNullAndNotEmpty(qualification->personSalaryInfoList)) {
                        std::int32_t n = 0;
                        for (const auto& line : *qualification->personSalaryInfoList) {
                            ++n;
                            const ValidationObject lineObject{anyOf(line), qualificationView.salaryInfo(n), false};
                            append(list, gos.efs_szpGos_1_15_Validator(lineObject, person));
                        }
                    }
                }
            }
            // Off while the embedded position-code list is empty (the start-up warning says so).
            if (format2026_ && ensiCodes_.usable(ensiCodes_.profemstatemunicins))
                append(list, factories_->ensi.efs_ensi_1_5_Validator(entryObject, ensiCodes_, person, id));
        }
        // Comes after the entry loop because it needs the complete list. The vector can be moved
        // from, as it is declared anew for each block.
        append(list, gos.efs_szpGos_1_3_Validator(std::move(entryObjects), block, person, id));
    }

    // The format of 2024 and 2026 checks the activity code with the person's batch; the older
    // ones with the report's list, after all batches.
    if (format2024Or2026_)
        append(list, gos.efs_szpGos_1_22_Validator(blockObjects, efs1Ref, person));
    else
        append(reportList, gos.efs_szpGos_1_22_2022_09_22_Validator(blockObjects, efs1Ref, person));
    // blockObjects is not moved into these calls, because more than one rule receives it.
    append(list, f.efs1.efs1_1_6_Validator(blockObjects, person));
    if (format2024Or2026_) append(list, f.efs1.efs1_1_12_Validator(blockObjects, person));
    // Holds the block objects by id; the rules themselves have left through the two lists.
    return result;
}

}  // namespace validation::core::validators::factory
