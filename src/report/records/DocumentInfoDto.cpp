/*
 * Generates the DocumentInfoDto methods from the list that declares its fields.
 */
#include "report/records/DocumentInfoDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(DocumentInfoDto, MIRT_DOCUMENT_INFO_DTO_FIELDS)

}  // namespace mirt::report::records
