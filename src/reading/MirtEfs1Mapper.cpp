#include "reading/MirtEfs1Mapper.h"

namespace mirt::reading {

namespace {

// A present source value replaces the target's; a present target is assigned in place
// (a list keeps its object and takes the new contents).
template <class T>
void merge(std::optional<T>& target, const std::optional<T>& source) {
    if (source) target = source;
}

}  // namespace

void MirtEfs1Mapper::updateEfs(const report::records::Efs1Dto& source, report::records::Efs1Dto& target) const {
    if (&source == &target) return;
#define MIRT_MERGE_FIELD(type, name, ...) merge(target.name, source.name);
    MIRT_EFS1_DTO_FIELDS(MIRT_MERGE_FIELD)
#undef MIRT_MERGE_FIELD
}

void MirtEfs1Mapper::updatePersonCount(const report::records::SavePersonCountRequestDto& request,
                                       report::records::Efs1Dto& target) const {
    merge(target.personsCount, request.personCount);
    merge(target.quantityPersonTd, request.quantityPersonTd);
    merge(target.quantityPersonStaj, request.quantityPersonStaj);
    merge(target.quantityPersonSzpgos, request.quantityPersonSzpgos);
    merge(target.numberTdSections, request.numberTdSections);
    merge(target.numberStajSections, request.numberStajSections);
    merge(target.numberSzpgosSections, request.numberSzpgosSections);
}

}  // namespace mirt::reading
