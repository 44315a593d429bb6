/*
 * Generates the OssDto methods from its field list, in list order.
 */
#include "report/records/OssDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(OssDto, MIRT_OSS_DTO_FIELDS)

}  // namespace mirt::report::records
