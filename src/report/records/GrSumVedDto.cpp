/*
 * Generates the GrSumVedDto methods, for both records that nest it.
 */
#include "report/records/GrSumVedDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(GrSumVedDto, MIRT_GR_SUM_VED_DTO_FIELDS)

}  // namespace mirt::report::records
