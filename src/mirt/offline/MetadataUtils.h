#pragma once

#include "xml/metadata/register/dto/getAll/GetAllXmlElementMetadataResponseDto.h"

namespace mirt::offline {

struct MetadataUtils {
    // An answer with an empty list.
    static ::xml::metadata::register_::dto::getAll::GetAllXmlElementMetadataResponseDto emptyGetAllResponse() {
        return {};
    }
};

}  // namespace mirt::offline
