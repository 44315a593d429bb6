#include "efs1/register/dto/person/szvStaj/SzvStajDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::person::szvStaj {

MIRT_RECORD_DEFINE(SzvStajDto, MIRT_SZV_STAJ_DTO_FIELDS)

}  // namespace efs1::register_::dto::person::szvStaj
