/*
 * Expands MIRT_RECORD_DEFINE for SzpGosDto over the field list in its header.
 */
#include "report/records/SzpGosDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(SzpGosDto, MIRT_SZP_GOS_DTO_FIELDS)

}  // namespace mirt::report::records
