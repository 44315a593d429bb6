/*
 * Expands the record's field list into its hash and text functions.
 */
#include "values/PeriodDto.h"

#include "values/RecordImpl.h"

namespace mirt::values {

MIRT_RECORD_DEFINE(PeriodDto, MIRT_PERIOD_DTO_FIELDS)

}  // namespace mirt::values
