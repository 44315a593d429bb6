/*
 * Generates the Efs1Dto methods, which Efs1WithOssInfoDto inherits without adding fields.
 */
#include "report/records/Efs1Dto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(Efs1Dto, MIRT_EFS1_DTO_FIELDS)

}  // namespace mirt::report::records
