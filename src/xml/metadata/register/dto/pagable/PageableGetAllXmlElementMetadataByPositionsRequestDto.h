/*
 * One field list drives both the members declared here and the record methods in the source file.
 * Positions are listed one by one instead of as a first and last bound, so 2, 5 and 9 can be asked
 * for without those between.
 */
#pragma once

#include "common/record/Record.h"

namespace xml::metadata::register_::dto::pagable {

// Elements of one name at the listed positions with their descendants.
#define MIRT_PAGEABLE_GET_ALL_XML_ELEMENT_METADATA_BY_POSITIONS_REQUEST_DTO_FIELDS(F) \
    F(std::optional<std::int32_t>, deepLevel)               \
    F(std::optional<std::int64_t>, aggregateId)             \
    F(std::optional<std::int32_t>, documentType)            \
    F(std::optional<std::string>, name)                     \
    F(std::optional<std::vector<std::int32_t>>, positions) 

struct PageableGetAllXmlElementMetadataByPositionsRequestDto {
    MIRT_PAGEABLE_GET_ALL_XML_ELEMENT_METADATA_BY_POSITIONS_REQUEST_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(PageableGetAllXmlElementMetadataByPositionsRequestDto)
};

}  // namespace xml::metadata::register_::dto::pagable
