/*
 * Generates the record definitions of UppDto from its field list macro.
 */
#include "upp/register/dto/UppDto.h"

#include "common/record/RecordImpl.h"

namespace upp::register_::dto {

MIRT_RECORD_DEFINE(UppDto, MIRT_UPP_DTO_FIELDS)

}  // namespace upp::register_::dto
