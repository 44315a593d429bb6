/*
 * Defines the record code of ValidationResultDto and its ordering by codes.
 */
#include "upp/register/dto/ValidationResultDto.h"

#include "common/record/RecordImpl.h"

#include <stdexcept>

namespace upp::register_::dto {

MIRT_RECORD_DEFINE(ValidationResultDto, MIRT_VALIDATION_RESULT_DTO_FIELDS)

int ValidationResultDto::compareTo(const ValidationResultDto& other) const {
    if (!validationCode) throw std::invalid_argument("validationCode is null");
    if (validationCode == other.validationCode) return 0;
    // resultCode is needed only when the validation codes differ; the larger one sorts first, so 3
    // against 1 gives -1.
    if (!resultCode || !other.resultCode) throw std::invalid_argument("resultCode is null");
    return *resultCode > *other.resultCode ? -1 : 1;
}

}  // namespace upp::register_::dto
