/*
 * Generates the DsvDto methods; the nested registry type generates its own.
 */
#include "report/records/DsvDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(DsvDto, MIRT_DSV_DTO_FIELDS)

}  // namespace mirt::report::records
