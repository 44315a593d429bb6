#include "efs1/register/dto/person/szpGos/SzpGosDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::person::szpGos {

MIRT_RECORD_DEFINE(SzpGosDto, MIRT_SZP_GOS_DTO_FIELDS)

}  // namespace efs1::register_::dto::person::szpGos
