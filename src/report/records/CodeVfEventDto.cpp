/*
 * Generates the CodeVfEventDto methods, so other sources need just the header.
 */
#include "report/records/CodeVfEventDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(CodeVfEventDto, MIRT_CODE_VF_EVENT_DTO_FIELDS)

}  // namespace mirt::report::records
