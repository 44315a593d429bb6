#include "efs1/register/dto/dnp/OutDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::dnp {

MIRT_RECORD_DEFINE(OutDto, MIRT_OUT_DTO_FIELDS)

}  // namespace efs1::register_::dto::dnp
