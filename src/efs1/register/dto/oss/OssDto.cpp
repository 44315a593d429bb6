#include "efs1/register/dto/oss/OssDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::oss {

MIRT_RECORD_DEFINE(OssDto, MIRT_OSS_DTO_FIELDS)

}  // namespace efs1::register_::dto::oss
