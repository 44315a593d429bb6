/*
 * Checks the benefit lines of one service period against its first line. Both rules get their
 * lines from linesOf(), so a period with fewer than two lines ends in an empty result before
 * anything is compared. The first line then decides whether the rule applies, and the scan starts
 * at the second line and gives a single verdict for the period.
 */
#include "rules/staj/SzvStajPeriodValidators.h"

#include <algorithm>

namespace mirt::rules::staj {

namespace {

using Period = model::Efs1ExperiencePeriod;
using model::BasisTuType;
using model::OutType;

// The lines of a period with two or more of them, else null.
const std::vector<model::Ref<model::Efs1ExperienceInfo>>* linesOf(const Period* period) {
    if (!period || !period->experienceInfoList || period->experienceInfoList->size() < 2) return nullptr;
    return &*period->experienceInfoList;
}

bool hasGround(const model::Efs1ExperienceInfo& line) { return line.is && line.is->groundIsType; }

}  // namespace

framework::ValidationResults Efs_szvStaj_1_34_Validator::validate() {
    const auto* lines = linesOf(valueAs<Period>());
    if (!lines) return {};
    const auto& first = lines->front();
    // An ИС Основание on the first line switches the rule off, whatever its ОУТ code is.
    if (!first || !first->out || !first->out->outType || hasGround(*first)) return {};
    const OutType code = *first->out->outType;
    if (code != OutType::CODE_27_1 && code != OutType::CODE_27_2 && code != OutType::CODE_27_4 &&
        code != OutType::CODE_27_6 && code != OutType::CODE_27_9)
        return {};
    // Exception: 27-2 at this position together with one of the six ТУ codes below leaves the
    // following lines free. With another position or ТУ code the check goes on.
    if (code == OutType::CODE_27_2 && first->out->listPosition == "23307000-17541" && first->tu &&
        first->tu->basisTuType) {
        const BasisTuType tu = *first->tu->basisTuType;
        if (tu == BasisTuType::CH31 || tu == BasisTuType::CH33 || tu == BasisTuType::CH34 || tu == BasisTuType::CH35 ||
            tu == BasisTuType::CH36 || tu == BasisTuType::SELO)
            return {};
    }
    // A line that is null or has no ОУТ code fails here: 27-4 followed by 27-1 passes, 27-4
    // followed by a line without ОУТ does not.
    const bool allOk = std::all_of(lines->begin() + 1, lines->end(), [](const auto& line) {
        return line && line->out && line->out->outType &&
               (*line->out->outType == OutType::CODE_27_1 || *line->out->outType == OutType::CODE_27_2);
    });
    return sectionErrorIf(!allOk);
}

// An absent code is not a member, so validate() has to let absent codes through by a test of its
// own.
bool StajLeadingVlRule::member(const std::optional<model::VlForDnpType>& type) const {
    return type && std::find(row_.vlTypes.begin(), row_.vlTypes.end(), *type) != row_.vlTypes.end();
}

framework::ValidationResults StajLeadingVlRule::validate() {
    const auto* lines = linesOf(valueAs<Period>());
    if (!lines) return {};
    const auto& first = lines->front();
    if (!first || !first->vForDnp || !member(first->vForDnp->vlForDnpType)) return {};
    // a line without ВЛ, without ВЛ Основание or with one of the set passes
    const bool allOk = std::all_of(lines->begin() + 1, lines->end(), [&](const auto& line) {
        return !line || !line->vForDnp || !line->vForDnp->vlForDnpType || member(line->vForDnp->vlForDnpType);
    });
    // With the 1.35 row, SAMOLET followed by LETISP passes, while SAMOLET followed by CODE_27_SM
    // is an error.
    return sectionErrorIf(!allOk);
}

}  // namespace mirt::rules::staj
