#include "efs1/register/dto/person/szvStaj/SzvstajExperienceInfoDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::person::szvStaj {

MIRT_RECORD_DEFINE(SzvstajExperienceInfoDto, MIRT_SZVSTAJ_EXPERIENCE_INFO_DTO_FIELDS)

}  // namespace efs1::register_::dto::person::szvStaj
