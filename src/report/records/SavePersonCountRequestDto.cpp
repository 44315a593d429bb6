/*
 * Expands MIRT_RECORD_DEFINE for SavePersonCountRequestDto over the field list in its header.
 */
#include "report/records/SavePersonCountRequestDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(SavePersonCountRequestDto, MIRT_SAVE_PERSON_COUNT_REQUEST_DTO_FIELDS)

}  // namespace mirt::report::records
