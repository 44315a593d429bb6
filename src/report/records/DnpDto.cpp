/*
 * Generates the DnpDto methods; its nested bases have their own source.
 */
#include "report/records/DnpDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(DnpDto, MIRT_DNP_DTO_FIELDS)

}  // namespace mirt::report::records
