#include "efs1/register/dto/person/szpGos/SoUzDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::person::szpGos {

MIRT_RECORD_DEFINE(SoUzDto, MIRT_SO_UZ_DTO_FIELDS)

}  // namespace efs1::register_::dto::person::szpGos
