/*
 * Expands MIRT_RECORD_DEFINE for SzvTdDto over the field list in its header.
 */
#include "report/records/SzvTdDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(SzvTdDto, MIRT_SZV_TD_DTO_FIELDS)

}  // namespace mirt::report::records
