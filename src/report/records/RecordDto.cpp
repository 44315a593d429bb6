/*
 * Generates the RecordDto methods, for the entries of OssDto's recordList.
 */
#include "report/records/RecordDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(RecordDto, MIRT_RECORD_DTO_FIELDS)

}  // namespace mirt::report::records
