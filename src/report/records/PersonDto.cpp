/*
 * Generates the PersonDto methods from the list that sets its defaults.
 */
#include "report/records/PersonDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(PersonDto, MIRT_PERSON_DTO_FIELDS)

}  // namespace mirt::report::records
