#include "efs1/register/dto/SavePersonCountRequestDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto {

MIRT_RECORD_DEFINE(SavePersonCountRequestDto, MIRT_SAVE_PERSON_COUNT_REQUEST_DTO_FIELDS)

}  // namespace efs1::register_::dto
