#include "efs1/register/dto/oss/SkeDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::oss {

MIRT_RECORD_DEFINE(SkeDto, MIRT_SKE_DTO_FIELDS)

}  // namespace efs1::register_::dto::oss
