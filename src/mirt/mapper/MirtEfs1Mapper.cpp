/*
 * Copies values between DTOs as a partial update: a field present in the source overwrites the
 * target, and an absent one leaves it as it was. A field therefore cannot be cleared by leaving it
 * out.
 */
#include "mirt/mapper/MirtEfs1Mapper.h"

namespace mirt::mapper {

namespace {

template <class T>
void merge(std::optional<T>& target, const std::optional<T>& source) {
    if (source) target = source;
}

// Overload resolution prefers this non-template for the DSV list. A present but empty source list
// still empties the target's.
void merge(std::optional<std::vector<efs1::register_::dto::dsv::DsvDto>>& target,
           const std::optional<std::vector<efs1::register_::dto::dsv::DsvDto>>& source) {
    if (!source) return;
    if (target) target->assign(source->begin(), source->end());  // same list object, new contents
    else target = source;
}

}  // namespace

void MirtEfs1MapperImpl::updateEfs(const efs1::register_::dto::Efs1Dto& source,
                                   efs1::register_::dto::Efs1Dto& target) const {
    // Assigning a vector from its own range is undefined, so merging an object into itself must
    // stop here.
    if (&source == &target) return;
#define MIRT_MERGE_FIELD(type, name, ...) merge(target.name, source.name);
    MIRT_EFS1_DTO_FIELDS(MIRT_MERGE_FIELD)
#undef MIRT_MERGE_FIELD
}

void MirtEfs1MapperImpl::updatePersonCount(const efs1::register_::dto::SavePersonCountRequestDto& request,
                                           efs1::register_::dto::Efs1Dto& target) const {
    merge(target.personsCount, request.personCount);
    merge(target.quantityPersonTd, request.quantityPersonTd);
    merge(target.quantityPersonStaj, request.quantityPersonStaj);
    merge(target.quantityPersonSzpgos, request.quantityPersonSzpgos);
    merge(target.numberTdSections, request.numberTdSections);
    merge(target.numberStajSections, request.numberStajSections);
    merge(target.numberSzpgosSections, request.numberSzpgosSections);
}

}  // namespace mirt::mapper
