#pragma once

#include "efs1/register/dto/Efs1Dto.h"
#include "efs1/register/dto/SavePersonCountRequestDto.h"

namespace mirt::mapper {

// Merges header records and person counts into the stored header, in place.
class MirtEfs1Mapper {
public:
    // Every present field of source replaces the target's; absent ones keep it.
    // dsvList: a present target list keeps its object and takes the source's elements.
    void updateEfs(const efs1::register_::dto::Efs1Dto& source, efs1::register_::dto::Efs1Dto& target) const;
    // The seven counts of the request, where present, into the header.
    void updatePersonCount(const efs1::register_::dto::SavePersonCountRequestDto& request,
                           efs1::register_::dto::Efs1Dto& target) const;
};

}  // namespace mirt::mapper
