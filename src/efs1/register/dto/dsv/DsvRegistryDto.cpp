#include "efs1/register/dto/dsv/DsvRegistryDto.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_::dto::dsv {

MIRT_RECORD_DEFINE(DsvRegistryDto, MIRT_DSV_REGISTRY_DTO_FIELDS)

}  // namespace efs1::register_::dto::dsv
