#include "efs1/register/dto/person/szpGos/UzIZpDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::person::szpGos {

MIRT_RECORD_DEFINE(UzIZpDto, MIRT_UZ_IZP_DTO_FIELDS)

}  // namespace efs1::register_::dto::person::szpGos
