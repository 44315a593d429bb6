#include "efs1/register/dto/person/szpGos/SalaryInformationDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::person::szpGos {

MIRT_RECORD_DEFINE(SalaryInformationDto, MIRT_SALARY_INFORMATION_DTO_FIELDS)

}  // namespace efs1::register_::dto::person::szpGos
