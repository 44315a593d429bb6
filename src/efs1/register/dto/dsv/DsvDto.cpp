#include "efs1/register/dto/dsv/DsvDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::dsv {

MIRT_RECORD_DEFINE(DsvDto, MIRT_DSV_DTO_FIELDS)

}  // namespace efs1::register_::dto::dsv
