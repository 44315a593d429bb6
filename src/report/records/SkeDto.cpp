/*
 * Expands MIRT_RECORD_DEFINE for SkeDto over the field list in its header.
 */
#include "report/records/SkeDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(SkeDto, MIRT_SKE_DTO_FIELDS)

}  // namespace mirt::report::records
