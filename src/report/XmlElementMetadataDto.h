#pragma once

#include "values/PackedOptional.h"
#include "values/Record.h"
#include "values/InternedString.h"

namespace mirt::report {

// One stored element-metadata record: the report, the document type (11 for
// EFS-1), the record's number in the report, its path-table attribute name and
// position, line, element name and the number of its parent.
// Names are interned: they repeat across the report; the numbers keep "absent" in
// their own size (a report stores about a hundred records per person).
#define MIRT_XML_ELEMENT_METADATA_DTO_FIELDS(F)                                           \
    F(mirt::values::PackedOptional<std::int64_t>, id)                                     \
    F(mirt::values::PackedOptional<std::int64_t>, aggregateId)                            \
    F(mirt::values::PackedOptional<std::int32_t>, documentType)                           \
    F(mirt::values::PackedOptional<std::int64_t>, idInDocument)                           \
    F(mirt::values::PackedOptional<mirt::values::InternedString>, aggregateAttributeName) \
    F(mirt::values::PackedOptional<std::int32_t>, aggregatePosition)                      \
    F(mirt::values::PackedOptional<std::int64_t>, xmlLine)                                \
    F(mirt::values::PackedOptional<mirt::values::InternedString>, xmlName)                \
    F(mirt::values::PackedOptional<std::int64_t>, parentId)

// The indexed path is not kept per record: it is built on demand from the
// parent chain. Each record keeps only the interned text it adds to its
// parent's path ("/Name") and whether its position closes that step as "[n]".
// The store links `parent` when it saves the record after its parent.
struct XmlElementMetadataDto {
    MIRT_XML_ELEMENT_METADATA_DTO_FIELDS(MIRT_RECORD_MEMBER)
    values::InternedString pathStep;  // empty: the record has no path
    bool positionedStep = false;
    const XmlElementMetadataDto* parent = nullptr;

    // The indexed path, e.g. "/ЭДКДЛ/ЕФС-1/СЗВ/ЗЛ[1]/СНИЛС"; absent without a path step.
    std::optional<std::string> xPath() const;
    void appendPathTo(std::string& out) const;

    // Equal fields and equal paths.
    bool operator==(const XmlElementMetadataDto& other) const;
    std::int32_t hashCode() const;
    std::string toString() const;
    void appendTo(std::string& out) const;
    // The text form with the given path in place of the record's own.
    void appendTo(std::string& out, const std::optional<std::string>& path) const;
    friend void PrintTo(const XmlElementMetadataDto& r, std::ostream* os);
};

}  // namespace mirt::report
