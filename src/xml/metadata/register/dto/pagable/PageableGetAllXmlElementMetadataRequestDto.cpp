/*
 * Spells out the hash and text methods that the other requests get from the common define macro.
 * The field list supplies the regular fields, while parentId stands outside it and is added by
 * hand after them. toString and PrintTo both end in appendTo, so the text forms agree.
 */
#include "xml/metadata/register/dto/pagable/PageableGetAllXmlElementMetadataRequestDto.h"

#include "common/record/RecordImpl.h"

namespace xml::metadata::register_::dto::pagable {

// Without parentId nothing is added for it, so the hash then rests on the listed fields alone.
std::int32_t PageableGetAllXmlElementMetadataRequestDto::hashCode() const {
    ::common::record::Hasher hasher;
    MIRT_PAGEABLE_GET_ALL_XML_ELEMENT_METADATA_REQUEST_DTO_FIELDS(MIRT_RECORD_HASH_NUMBER)
    MIRT_PAGEABLE_GET_ALL_XML_ELEMENT_METADATA_REQUEST_DTO_FIELDS(MIRT_RECORD_HASH_OTHER)
    if (parentId) hasher.add(parentId);
    return hasher.value();
}

void PageableGetAllXmlElementMetadataRequestDto::appendTo(std::string& out) const {
    ::common::record::TextWriter text{out, "PageableGetAllXmlElementMetadataRequestDto"};
    MIRT_PAGEABLE_GET_ALL_XML_ELEMENT_METADATA_REQUEST_DTO_FIELDS(MIRT_RECORD_TEXT_FIELD)
    if (parentId) text.field("parentId", parentId);
    text.close();
}

std::string PageableGetAllXmlElementMetadataRequestDto::toString() const {
    std::string s;
    appendTo(s);
    return s;
}

void PrintTo(const PageableGetAllXmlElementMetadataRequestDto& r, std::ostream* os) { *os << r.toString(); }

}  // namespace xml::metadata::register_::dto::pagable
