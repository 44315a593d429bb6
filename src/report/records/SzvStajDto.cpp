/*
 * Expands MIRT_RECORD_DEFINE for SzvStajDto over the field list in its header.
 */
#include "report/records/SzvStajDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(SzvStajDto, MIRT_SZV_STAJ_DTO_FIELDS)

}  // namespace mirt::report::records
