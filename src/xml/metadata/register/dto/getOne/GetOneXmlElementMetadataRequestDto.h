/*
 * One field list drives both the data members declared here and the record methods defined in the
 * source file. The path steps are held by value inside the request, and since their vector is
 * optional, an absent path stays distinct from an empty one.
 */
#pragma once

#include "common/record/Record.h"
#include "xml/metadata/register/dto/MetadataPathElementDto.h"

namespace xml::metadata::register_::dto::getOne {

// Query for one element by its path, outermost step first.
#define MIRT_GET_ONE_XML_ELEMENT_METADATA_REQUEST_DTO_FIELDS(F) \
    F(std::optional<std::int64_t>, aggregateId)                                           \
    F(std::optional<std::int32_t>, documentType)                                          \
    F(std::optional<std::vector<::xml::metadata::register_::dto::MetadataPathElementDto>>, metadataPathElementCollection) 

struct GetOneXmlElementMetadataRequestDto {
    MIRT_GET_ONE_XML_ELEMENT_METADATA_REQUEST_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(GetOneXmlElementMetadataRequestDto)
};

}  // namespace xml::metadata::register_::dto::getOne
