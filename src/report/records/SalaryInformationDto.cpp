/*
 * Expands MIRT_RECORD_DEFINE for SalaryInformationDto over the field list in its header.
 */
#include "report/records/SalaryInformationDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(SalaryInformationDto, MIRT_SALARY_INFORMATION_DTO_FIELDS)

}  // namespace mirt::report::records
