// The rules of one person's public-service pay blocks.

#include "rules/AssemblySupport.h"
#include "rules/header/Efs1_1_6_Validator.h"
#include "rules/ensi/EfsEnsiValidators.h"
#include "rules/szpgos/Efs_szpGos_1_22_Validator.h"
#include "rules/szpgos/Efs_szpGos_1_8_Validator.h"
#include "rules/szpgos/SzpGosLimitValidators.h"
#include "rules/szpgos/SzpGosPaymentValidators.h"
#include "rules/szpgos/SzpGosPeriodValidators.h"
#include "rules/szpgos/SzpGosQualificationValidators.h"
#include "rules/szpgos/SzpGosValueValidators.h"

namespace mirt::rules {

using namespace header;
using namespace ensi;
using namespace szpgos;

// Turns one person's public-service pay blocks into rules by walking the blocks, their entries and
// each entry's nested lists. Every node is wrapped with the view of its 1-based position in a
// ValidationObject, and the rules for that level are appended to a list. The code values one block
// rule needs come from a member that is filled under a lock on first use; without dictionaries it
// is an empty table. Objects of all blocks are also gathered for the rules that look at the blocks
// together, and the result groups the non-null blocks by id for the caller.
szpgos::SouzCodeValuesPtr Efs1Common::souzCodeValues() {
    std::lock_guard guard(souzCodeValuesLock_);
    // The test and the fill share one lock, so two threads cannot both build the table. A non-null
    // pointer is kept from then on, and later calls return it without looking at dictionaries_
    // again.
    if (!souzCodeValues_)
        souzCodeValues_ = dictionaries_ ? souzCodeValuesCache_.initOrUpdateCache(*dictionaries_)
                                        : std::make_shared<const szpgos::SouzCodeValues>();
    return souzCodeValues_;
}

// The person and its szpGosList must be present, as both are dereferenced untested; single blocks
// and entries may be null. Rules go to list, except that the older formats put rule 1_22 into
// reportList.
SzpGosValidationResult Efs1Common::addSzpGosValidators(const framework::PersonInfoEfsPtr& person,
                                                       const model::ZlEfsMetaImpl& personView, const model::Efs1& efs1,
                                                       const Ref<model::Efs1>& efs1Ref, RuleList& list,
                                                       RuleList& reportList) {
    auto& f = *factories_;
    auto& gos = f.szpGos;
    // Fetched once before the loop, so the lock is taken once per call and all blocks share one
    // table.
    const auto codeValues = souzCodeValues();
    std::vector<framework::ValidationObject> blockObjects;
    SzpGosValidationResult result;
    std::int32_t p = 0;
    for (const auto& block : *person->szpGosList) {
        // The number advances before the null test, so views stay aligned with the list: if the
        // second of three blocks is null, the third still gets view 3.
        ++p;
        const auto blockView = personView.szpGos(p);
        const framework::ValidationObject blockObject{framework::anyOf(block), share(blockView), false};
        // Null blocks are collected too, so the rules after the loop receive one object per list
        // position. Only the map in the result leaves them out.
        blockObjects.push_back(blockObject);
        if (!block) continue;
        const std::optional<std::int64_t> id = block->id;
        // Blocks with the same id share one vector, in list order; a repeated id adds to it and
        // replaces nothing.
        result.szpgosMapVO[block->id].push_back(blockObject);

        // The rules from here to 1_24 take the block itself and stand before the test for entries,
        // so a block without entries still gets them.
        append(list, gos.rule<Efs_szpGos_1_1_Validator, Gos::EFS_SZP_GOS_1_1>(blockObject, person, id));
        append(list, gos.rule<Efs_szpGos_1_2_Validator, Gos::EFS_SZP_GOS_1_2>(blockObject, person, id));
        append(list, gos.rule<Efs_szpGos_1_8_Validator, Gos::EFS_SZP_GOS_1_8>(blockObject, person, id));
        append(list, gos.rule<Efs_szpGos_1_9_Validator, Gos::EFS_SZP_GOS_1_9>(blockObject, person, id));
        append(list, gos.rule<Efs_szpGos_1_10_Validator, Gos::EFS_SZP_GOS_1_10>(blockObject, person, id));
        append(list, gos.rule<Efs_szpGos_1_13_Validator, Gos::EFS_SZP_GOS_1_13>(blockObject, person, id, codeValues));
        append(list, gos.rule<Efs_szpGos_1_23_Validator, Gos::EFS_SZP_GOS_1_23>(blockObject, person, id));
        append(list,
               gos.rule<Efs_szpGos_1_24_Validator, Gos::EFS_SZP_GOS_1_24>(blockObject, person, id, efs1.fillingDate));
        // This also skips rule 1_3 at the end of the loop body, so a block without entries never
        // gets that rule.
        if (!notNullAndNotEmpty(block->uzzpList)) continue;

        std::vector<framework::ValidationObject> entryObjects;
        std::int32_t q = 0;
        for (const auto& entry : *block->uzzpList) {
            ++q;
            const auto entryView = blockView.uzzp(q);
            const framework::ValidationObject entryObject{framework::anyOf(entry), share(entryView), false};
            // Pushed before entry is tested, so rule 1_3 sees null entries as well. Rule 1_20
            // below is likewise made for a null entry.
            entryObjects.push_back(entryObject);
            append(list, gos.rule<Efs_szpGos_1_20_Validator, Gos::EFS_SZP_GOS_1_20>(entryObject, person, id));
            // Both the souz rules and the qualification rules depend on this test: an entry whose
            // souz list is null or empty gets neither group.
            if (entry && notNullAndNotEmpty(entry->souzList)) {
                std::int32_t r = 0;
                for (const auto& souz : *entry->souzList) {
                    ++r;
                    const framework::ValidationObject souzObject{framework::anyOf(souz), entryView.souz(r), false};
                    append(list, gos.rule<Efs_szpGos_1_4_Validator, Gos::EFS_SZP_GOS_1_4>(souzObject, person, id));
                    append(list, gos.rule<Efs_szpGos_1_5_Validator, Gos::EFS_SZP_GOS_1_5>(souzObject, person, id));
                    append(list, gos.rule<Efs_szpGos_1_6_Validator, Gos::EFS_SZP_GOS_1_6>(souzObject, person, id));
                    append(list, gos.rule<Efs_szpGos_1_7_Validator, Gos::EFS_SZP_GOS_1_7>(souzObject, person, id));
                }
                // Placed after the souz loop, so these rules are made once per entry, however many
                // souz items it has.
                if (const auto& qualification = entry->qualification) {
                    const auto qualificationView = entryView.qualification();
                    const framework::ValidationObject qualificationObject{std::any(qualification),
                                                                          share(qualificationView), false};
                    append(list,
                           gos.rule<Efs_szpGos_1_11_Validator, Gos::EFS_SZP_GOS_1_11>(qualificationObject, person, id));
                    append(list,
                           gos.rule<Efs_szpGos_1_12_Validator, Gos::EFS_SZP_GOS_1_12>(qualificationObject, person));
                    append(list,
                           gos.rule<Efs_szpGos_1_16_Validator, Gos::EFS_SZP_GOS_1_16>(qualificationObject, person, id));
                    append(list,
                           gos.rule<Efs_szpGos_1_17_Validator, Gos::EFS_SZP_GOS_1_17>(qualificationObject, person, id));
                    append(list,
                           gos.rule<Efs_szpGos_1_18_Validator, Gos::EFS_SZP_GOS_1_18>(qualificationObject, person, id));
                    append(list,
                           gos.rule<Efs_szpGos_1_19_Validator, Gos::EFS_SZP_GOS_1_19>(qualificationObject, person));
                    append(list,
                           gos.rule<Efs_szpGos_1_21_Validator, Gos::EFS_SZP_GOS_1_21>(qualificationObject, person, id));
                    // The two lists inside the qualification are independent: either may be
                    // missing without affecting the rules of the other, and each is numbered from
                    // 1 on its own.
                    if (notNullAndNotEmpty(qualification->specialWorkingHoursList)) {
                        std::int32_t m = 0;
                        for (const auto& hours : *qualification->specialWorkingHoursList) {
                            ++m;
                            const framework::ValidationObject hoursObject{framework::anyOf(hours),
                                                                          share(qualificationView.swh(m)), false};
                            append(list,
                                   gos.rule<Efs_szpGos_1_14_Validator, Gos::EFS_SZP_GOS_1_14>(hoursObject, person));
                        }
                    }
                    if (notNullAndNotEmpty(qualification->personSalaryInfoList)) {
                        std::int32_t n = 0;
                        for (const auto& line : *qualification->personSalaryInfoList) {
                            ++n;
                            const framework::ValidationObject lineObject{framework::anyOf(line),
                                                                         qualificationView.salaryInfo(n), false};
                            append(list,
                                   gos.rule<Efs_szpGos_1_15_Validator, Gos::EFS_SZP_GOS_1_15>(lineObject, person));
                        }
                    }
                }
            }
            // Off while the embedded position-code list is empty (the start-up warning says so).
            if (format2026_ && ensiCodes_.usable(ensiCodes_.profemstatemunicins))
                append(list, factories_->ensi.rule<Efs_Ensi_1_5_Validator, Ensi::EFS_ENSI_1_5>(
                                 entryObject, person, id, ensiCodes_.profemstatemunicins));
        }
        // One rule takes all entries of the block, so it must follow the entry loop. The vector
        // can be moved because it is not used again and the next block starts a new one.
        append(list,
               gos.rule<Efs_szpGos_1_3_Validator, Gos::EFS_SZP_GOS_1_3>(std::move(entryObjects), block, person, id));
    }

    // The format of 2024 and 2026 checks the activity code with the person's batch; the older
    // ones with the report's list, after all batches.
    if (format2024Or2026_)
        append(list, gos.rule<Efs_szpGos_1_22_Validator, Gos::EFS_SZP_GOS_1_22>(blockObjects, efs1Ref, person));
    else
        append(reportList,
               gos.rule<Efs_szpGos_1_22_2022_09_22_Validator, Gos::EFS_SZP_GOS_1_22>(blockObjects, efs1Ref, person));
    // blockObjects is passed without a move because the next line may need it again. With an empty
    // block list this rule is still made, over an empty vector.
    append(list, f.efs1.rule<Efs1_1_6_Validator, Efs::VS_EFS1_1_6>(blockObjects, person));
    if (format2024Or2026_) append(list, f.efs1.rule<Efs1_1_12_Validator, Efs::VS_EFS1_1_12>(blockObjects, person));
    return result;
}

}  // namespace mirt::rules
