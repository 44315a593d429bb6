/*
 * Expands MIRT_RECORD_DEFINE for SpecHoursDto over the field list in its header.
 */
#include "report/records/SpecHoursDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(SpecHoursDto, MIRT_SPEC_HOURS_DTO_FIELDS)

}  // namespace mirt::report::records
