#pragma once

#include "common/record/Record.h"

namespace xml::metadata::register_::dto::pagable {

// Elements of one name at positions firstPosition..lastPosition with their
// descendants down to deepLevel (absent or -1: all); with parentId, only the
// children of that element (the persons of one payment record's registry).
#define MIRT_PAGEABLE_GET_ALL_XML_ELEMENT_METADATA_REQUEST_DTO_FIELDS(F) \
    F(std::optional<std::int32_t>, deepLevel)      \
    F(std::optional<std::int64_t>, aggregateId)    \
    F(std::optional<std::int32_t>, documentType)   \
    F(std::optional<std::string>, name)            \
    F(std::optional<std::int32_t>, firstPosition)  \
    F(std::optional<std::int32_t>, lastPosition)

struct PageableGetAllXmlElementMetadataRequestDto {
    MIRT_PAGEABLE_GET_ALL_XML_ELEMENT_METADATA_REQUEST_DTO_FIELDS(MIRT_RECORD_MEMBER)
    std::optional<std::int64_t> parentId;  // shown in the text form only when present
    MIRT_RECORD_METHODS(PageableGetAllXmlElementMetadataRequestDto)
};

}  // namespace xml::metadata::register_::dto::pagable
