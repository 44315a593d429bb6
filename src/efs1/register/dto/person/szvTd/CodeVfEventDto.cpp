#include "efs1/register/dto/person/szvTd/CodeVfEventDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::person::szvTd {

MIRT_RECORD_DEFINE(CodeVfEventDto, MIRT_CODE_VF_EVENT_DTO_FIELDS)

}  // namespace efs1::register_::dto::person::szvTd
