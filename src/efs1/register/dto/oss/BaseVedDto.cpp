#include "efs1/register/dto/oss/BaseVedDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::oss {

MIRT_RECORD_DEFINE(BaseVedDto, MIRT_BASE_VED_DTO_FIELDS)

}  // namespace efs1::register_::dto::oss
