/*
 * Expands the record macro into PeriodDto's definitions from its field list.
 */
#include "common/qv/dto/period/PeriodDto.h"

#include "common/record/RecordImpl.h"

namespace common::qv::dto::period {

MIRT_RECORD_DEFINE(PeriodDto, MIRT_PERIOD_DTO_FIELDS)

}  // namespace common::qv::dto::period
