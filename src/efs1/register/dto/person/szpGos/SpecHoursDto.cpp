#include "efs1/register/dto/person/szpGos/SpecHoursDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::person::szpGos {

MIRT_RECORD_DEFINE(SpecHoursDto, MIRT_SPEC_HOURS_DTO_FIELDS)

}  // namespace efs1::register_::dto::person::szpGos
