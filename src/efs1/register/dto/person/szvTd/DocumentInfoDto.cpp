#include "efs1/register/dto/person/szvTd/DocumentInfoDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::person::szvTd {

MIRT_RECORD_DEFINE(DocumentInfoDto, MIRT_DOCUMENT_INFO_DTO_FIELDS)

}  // namespace efs1::register_::dto::person::szvTd
