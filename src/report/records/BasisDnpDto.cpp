/*
 * Generates the BasisDnpDto methods from the same list as its members.
 */
#include "report/records/BasisDnpDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(BasisDnpDto, MIRT_BASIS_DNP_DTO_FIELDS)

}  // namespace mirt::report::records
