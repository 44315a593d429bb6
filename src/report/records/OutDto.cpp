/*
 * Generates the OutDto methods, for entries held in a basis's outList.
 */
#include "report/records/OutDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(OutDto, MIRT_OUT_DTO_FIELDS)

}  // namespace mirt::report::records
