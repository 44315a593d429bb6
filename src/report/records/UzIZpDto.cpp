/*
 * Expands MIRT_RECORD_DEFINE for UzIZpDto over the field list in its header.
 */
#include "report/records/UzIZpDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(UzIZpDto, MIRT_UZ_IZP_DTO_FIELDS)

}  // namespace mirt::report::records
