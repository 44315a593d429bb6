/*
 * Applies the shared record-definition macro to this DTO's list of fields.
 */
#include "efs1/register/dto/Efs1CreateResponseDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto {

MIRT_RECORD_DEFINE(Efs1CreateResponseDto, MIRT_EFS1_CREATE_RESPONSE_DTO_FIELDS)

}  // namespace efs1::register_::dto
