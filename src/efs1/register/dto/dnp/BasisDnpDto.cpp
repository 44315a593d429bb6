#include "efs1/register/dto/dnp/BasisDnpDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::dnp {

MIRT_RECORD_DEFINE(BasisDnpDto, MIRT_BASIS_DNP_DTO_FIELDS)

}  // namespace efs1::register_::dto::dnp
