/*
 * Expands MIRT_RECORD_DEFINE for SoUzDto over the field list in its header.
 */
#include "report/records/SoUzDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(SoUzDto, MIRT_SO_UZ_DTO_FIELDS)

}  // namespace mirt::report::records
