#include "efs1/register/dto/oss/RecordDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::oss {

MIRT_RECORD_DEFINE(RecordDto, MIRT_RECORD_DTO_FIELDS)

}  // namespace efs1::register_::dto::oss
