#include "efs1/register/dto/person/PersonDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::person {

MIRT_RECORD_DEFINE(PersonDto, MIRT_PERSON_DTO_FIELDS)

}  // namespace efs1::register_::dto::person
