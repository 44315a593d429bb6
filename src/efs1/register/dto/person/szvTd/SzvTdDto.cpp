#include "efs1/register/dto/person/szvTd/SzvTdDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::person::szvTd {

MIRT_RECORD_DEFINE(SzvTdDto, MIRT_SZV_TD_DTO_FIELDS)

}  // namespace efs1::register_::dto::person::szvTd
