/*
 * Expands MIRT_RECORD_DEFINE for SzvstajExperiencePeriodDto over the field list in its header.
 */
#include "report/records/SzvstajExperiencePeriodDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(SzvstajExperiencePeriodDto, MIRT_SZVSTAJ_EXPERIENCE_PERIOD_DTO_FIELDS)

}  // namespace mirt::report::records
