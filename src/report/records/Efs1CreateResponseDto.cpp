/*
 * Generates the Efs1CreateResponseDto methods from the list that declares its two ids.
 */
#include "report/records/Efs1CreateResponseDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(Efs1CreateResponseDto, MIRT_EFS1_CREATE_RESPONSE_DTO_FIELDS)

}  // namespace mirt::report::records
