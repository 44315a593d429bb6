#include "efs1/register/dto/dnp/DnpDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::dnp {

MIRT_RECORD_DEFINE(DnpDto, MIRT_DNP_DTO_FIELDS)

}  // namespace efs1::register_::dto::dnp
