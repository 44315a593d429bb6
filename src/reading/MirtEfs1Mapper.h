#pragma once

#include "report/records/Efs1Dto.h"
#include "report/records/SavePersonCountRequestDto.h"

namespace mirt::reading {

// Merges header records and person counts into the stored header, in place.
class MirtEfs1Mapper {
public:
    // Every present field of source replaces the target's; absent ones keep it.
    // dsvList: a present target list keeps its object and takes the source's elements.
    void updateEfs(const report::records::Efs1Dto& source, report::records::Efs1Dto& target) const;
    // The seven counts of the request, where present, into the header.
    void updatePersonCount(const report::records::SavePersonCountRequestDto& request,
                           report::records::Efs1Dto& target) const;
};

}  // namespace mirt::reading
