/*
 * Generates the BaseVedDto methods in one place from its field list.
 */
#include "report/records/BaseVedDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(BaseVedDto, MIRT_BASE_VED_DTO_FIELDS)

}  // namespace mirt::report::records
