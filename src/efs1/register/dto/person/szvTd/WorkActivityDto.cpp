#include "efs1/register/dto/person/szvTd/WorkActivityDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::person::szvTd {

MIRT_RECORD_DEFINE(WorkActivityDto, MIRT_WORK_ACTIVITY_DTO_FIELDS)

}  // namespace efs1::register_::dto::person::szvTd
