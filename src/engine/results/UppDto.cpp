/*
 * Generates the record operations for the protocol header from its field list.
 */
#include "engine/results/UppDto.h"

#include "values/RecordImpl.h"

namespace mirt::engine::results {

MIRT_RECORD_DEFINE(UppDto, MIRT_UPP_DTO_FIELDS)

}  // namespace mirt::engine::results
