/*
 * Generates the DsvRegistryDto methods from the list behind its members.
 */
#include "report/records/DsvRegistryDto.h"

#include "values/RecordImpl.h"

namespace mirt::report::records {

MIRT_RECORD_DEFINE(DsvRegistryDto, MIRT_DSV_REGISTRY_DTO_FIELDS)

}  // namespace mirt::report::records
