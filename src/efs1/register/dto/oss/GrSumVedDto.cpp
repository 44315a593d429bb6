#include "efs1/register/dto/oss/GrSumVedDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::oss {

MIRT_RECORD_DEFINE(GrSumVedDto, MIRT_GR_SUM_VED_DTO_FIELDS)

}  // namespace efs1::register_::dto::oss
