/*
 * Expands MIRT_RECORD_DEFINE for SzvstajExperienceInfoDto over the field list in its header.
 */
#include "report/records/SzvstajExperienceInfoDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(SzvstajExperienceInfoDto, MIRT_SZVSTAJ_EXPERIENCE_INFO_DTO_FIELDS)

}  // namespace mirt::report::records
