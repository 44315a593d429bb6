#include "efs1/register/dto/Efs1Dto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto {

MIRT_RECORD_DEFINE(Efs1Dto, MIRT_EFS1_DTO_FIELDS)

}  // namespace efs1::register_::dto
