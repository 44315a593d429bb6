#pragma once

#include "common/record/Record.h"
#include "common/text/InternedString.h"

namespace xml::metadata::register_::dto {

// One stored element-metadata record: the report, the document type (11 for
// EFS-1), the record's number in the report, its path-table attribute name and
// position, line, element name, indexed path and the number of its parent.
// Names are interned: they repeat across the report.
#define MIRT_XML_ELEMENT_METADATA_DTO_FIELDS(F) \
    F(std::optional<std::int64_t>, id)                                      \
    F(std::optional<std::int64_t>, aggregateId)                             \
    F(std::optional<std::int32_t>, documentType)                            \
    F(std::optional<std::int64_t>, idInDocument)                            \
    F(std::optional<common::text::InternedString>, aggregateAttributeName)  \
    F(std::optional<std::int32_t>, aggregatePosition)                       \
    F(std::optional<std::int64_t>, xmlLine)                                 \
    F(std::optional<common::text::InternedString>, xmlName)                 \
    F(std::optional<std::string>, xPath)                                    \
    F(std::optional<std::int64_t>, parentId)                               

struct XmlElementMetadataDto {
    MIRT_XML_ELEMENT_METADATA_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(XmlElementMetadataDto)
};

}  // namespace xml::metadata::register_::dto
