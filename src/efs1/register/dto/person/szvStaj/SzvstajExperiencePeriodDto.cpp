#include "efs1/register/dto/person/szvStaj/SzvstajExperiencePeriodDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::person::szvStaj {

MIRT_RECORD_DEFINE(SzvstajExperiencePeriodDto, MIRT_SZVSTAJ_EXPERIENCE_PERIOD_DTO_FIELDS)

}  // namespace efs1::register_::dto::person::szvStaj
