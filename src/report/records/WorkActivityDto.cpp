/*
 * Expands MIRT_RECORD_DEFINE for WorkActivityDto over the field list in its header.
 */
#include "report/records/WorkActivityDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(WorkActivityDto, MIRT_WORK_ACTIVITY_DTO_FIELDS)

}  // namespace mirt::report::records
